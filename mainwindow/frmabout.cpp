/*
 * Builds the modal About box: a fixed-size dialog whose controls are created, wired, filled with
 * the program's title and version, and only then positioned. That order exists because the
 * headings and button captions are fitted to the text Form_Load sets. Positions are given in twips
 * through TwipsRect and fonts scale by LayoutScale, so the whole box grows with a larger interface
 * font. paintTexts picks the text colours against the current palette and picks them again on
 * every palette change. The buttons open the web site or mailing list, start the System
 * Information tool, or close the box.
 */
#include "frmabout.h"

#include "aboutconfig.h"
#include "aboutpicture.h"
#include "contrast.h"
#include "focusring.h"
#include "helpviewer.h"
#include "imagebutton.h"
#include "messagebox.h"
#include "shexit.h"
#include "sysinfo.h"
#include "twips.h"
#include "windowsetup.h"

#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace {

// The box is laid out for an 8.25-point face, its two headings at 9.75 points bold; both grow
// with the layout when the interface font is larger.
QFont FormFont()
{
    // Starts from the application font so the family is kept and only the size changes; with
    // LayoutScale 1.5, for example, 8.25 becomes 12.375 points.
    QFont font = QApplication::font();
    font.setPointSizeF(8.25 * LayoutScale());
    return font;
}

QFont TitleFont()
{
    QFont font = QApplication::font();
    font.setPointSizeF(9.75 * LayoutScale());
    font.setBold(true);
    return font;
}

// A heading keeps its place but may grow to the right and down when the face is larger than designed.
void PlaceHeading(QLabel* label, const QRect& place)
{
    label->setGeometry(place);
    // The designed size is a minimum: a 2805-twip-wide place keeps that width unless the text's
    // size hint asks for more.
    label->resize(qMax(place.width(), label->sizeHint().width()), qMax(place.height(), label->sizeHint().height()));
}

void SetTextColour(QLabel* label, const QColor& colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

// A caption wider than its button, in a face wider than designed, is set a little smaller.
void FitCaption(QPushButton* button)
{
    QFont font = button->font();
    // Steps down 0.25 points at a time, setting the font each pass so the size hint is measured
    // again, and stops once the caption fits or the size is no longer above 7 points scaled. At
    // scale 1, a caption starting at 8.25 shrinks at most five times, to 7.0. The button's width
    // must already be set, which is why placeControls calls this only after setGeometry.
    while (button->sizeHint().width() > button->width() && font.pointSizeF() > 7.0 * LayoutScale()) {
        font.setPointSizeF(font.pointSizeF() - 0.25);
        button->setFont(font);
    }
}

} // namespace

frmAbout::frmAbout(QWidget* parent) : QDialog(parent)
{
    // Fixed dialog border with a close box only.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);
    setWindowIcon(QIcon(QStringLiteral(":/images/duvorode.svg")));
    // The client area is 5730 by 3990 twips, converted to pixels for the current layout scale.
    setFixedSize(TwipsRect(0, 0, 5730, 3990).size());
    setFont(FormFont());

    // createControls must come first, because the connections and the load both use the widgets it
    // makes.
    createControls();
    connectControls();
    Form_Load();
    // Placed after the load so the headings can fit the texts it set.
    placeControls();

    // Centred on the screen rather than over the owner.
    QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    // With no screen known, the box stays where the window system put it.
    if (screen)
        move(screen->availableGeometry().center() - rect().center());
}

void frmAbout::createControls()
{
    picIcon = Named(new AboutPicture(QStringLiteral(":/images/about-artwork.svg"),
                                     TwipsRect(0, 0, 1065, 2205).size(), this), "picIcon");
    picIcon->setToolTip(tr("Raziruro Software"));

    const QFont titleFont = TitleFont();
    lblTitle = Named(new QLabel(this), "lblTitle");
    lblTitle->setFont(titleFont);
    lblVersion = Named(new QLabel(this), "lblVersion");
    lblVersion->setFont(titleFont);

    Image1 = Named(new AboutPicture(QStringLiteral(":/images/about-image.svg"),
                                    TwipsRect(0, 0, 720, 720).size(), this), "Image1");

    Frame2 = Named(new QGroupBox(this), "Frame2");
    lblDescription = Named(new QLabel(Frame2), "lblDescription");
    lblDescription->setWordWrap(true);
    lblDescription->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblDescription->setText(tr("Duvorode builds MP3 playlists from the tracks in your folders. "
                               "Join the Raziruro mailing list for news of the program, "
                               "or visit Raziruro on the web."));

    Command1 = Named(new QPushButton(tr("&Join the Raziruro mailing list"), this), "Command1");
    Command1->setToolTip(tr("Join our mailing list"));
    Command2 = Named(new QPushButton(tr("&Raziruro"), this), "Command2");
    Command2->setToolTip(tr("Visit Raziruro"));

    Frame1 = Named(new QGroupBox(this), "Frame1");
    lblDisclaimer = Named(new QLabel(Frame1), "lblDisclaimer");
    lblDisclaimer->setWordWrap(true);
    lblDisclaimer->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblDisclaimer->setText(tr("This program is provided \"as is\", without warranty of any kind, "
                              "express or implied. In no event shall Raziruro be liable for any "
                              "damages arising from its use. Copyright \u00a9 Raziruro. "
                              "All rights reserved."));

    Command3 = Named(new QPushButton(tr("Clos&e"), this), "Command3");
    Command3->setToolTip(tr("Close this window"));
    Command3->setDefault(true);
    Command4 = Named(new QPushButton(tr("&System Info"), this), "Command4");
    Command4->setToolTip(tr("Info about your computer"));

    // Run only once all four labels exist, since paintTexts colours each of them.
    paintTexts();

    // The two link buttons show the hand whenever the mouse is over them.
    Command1->setCursor(HandCursor());
    Command2->setCursor(HandCursor());
    new FocusRing(this);
}

void frmAbout::paintTexts()
{
    // Blue headings and black text where the palette's window colour lets them be read; the
    // palette's own text colour where it does not (a dark desktop theme, say).
    const QPalette colours = palette();
    // Read from the dialog's own palette, so after a theme change the new colours are used.
    const QColor window = colours.color(QPalette::Window);
    const QColor text = colours.color(QPalette::WindowText);
    for (QLabel* heading : {lblTitle, lblVersion})
        SetTextColour(heading, ReadableOn(window, QColor(0, 0, 255), text));
    for (QLabel* body : {lblDescription, lblDisclaimer})
        SetTextColour(body, ReadableOn(window, Qt::black, text));
}

void frmAbout::changeEvent(QEvent* event)
{
    // Each label was given its own WindowText colour, which it keeps through a theme change, so
    // the colours must be chosen again here. The base handler still runs afterwards.
    if (event->type() == QEvent::PaletteChange)
        paintTexts();
    QDialog::changeEvent(event);
}

void frmAbout::placeControls()
{
    picIcon->setGeometry(TwipsRect(120, 120, 1065, 2205));
    PlaceHeading(lblTitle, TwipsRect(1560, 240, 2805, 240));
    PlaceHeading(lblVersion, TwipsRect(1560, 600, 1125, 225));
    Image1->setGeometry(TwipsRect(4680, 120, 720, 720));
    Frame2->setGeometry(TwipsRect(1560, 840, 3975, 1095));
    // This label and lblDisclaimer belong to their group boxes, so their positions are measured
    // from the box's corner, not from the dialog's.
    lblDescription->setGeometry(TwipsRect(120, 120, 3795, 810));
    Command1->setGeometry(TwipsRect(1560, 2040, 2295, 345));
    Command2->setGeometry(TwipsRect(4320, 2040, 1245, 345));
    Frame1->setGeometry(TwipsRect(120, 2405, 4095, 1455));
    lblDisclaimer->setGeometry(TwipsRect(120, 240, 3870, 1185));
    Command3->setGeometry(TwipsRect(4290, 2777, 1245, 345));
    Command4->setGeometry(TwipsRect(4290, 3480, 1245, 345));
    // Captions are fitted only after every button has its final width.
    for (QPushButton* button : {Command1, Command2, Command3, Command4})
        FitCaption(button);
}

void frmAbout::connectControls()
{
    connect(Command1, &QPushButton::clicked, this, &frmAbout::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmAbout::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &frmAbout::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &frmAbout::Command4_Click);
    connect(picIcon, &AboutPicture::clicked, this, &frmAbout::picIcon_Click);
    // The Help key opens help with this box as the owner.
    OnHelpKey(this, [this] { ShowHelp(this); });
}

void frmAbout::Form_Load()
{
    setWindowTitle(tr("About %1").arg(AppTitle()));
    // Builds a dotted version from the three constants; with 2, 0 and 5 the label reads "Version
    // 2.0.5".
    lblVersion->setText(tr("Version %1").arg(QStringLiteral("%1.%2.%3")
                                                 .arg(kAboutVersionMajor)
                                                 .arg(kAboutVersionMinor)
                                                 .arg(kAboutVersionRevision)));
    lblTitle->setText(AppTitle());
}

// Opens the mailing-list address through the system's handler.
void frmAbout::Command1_Click() { ShellExecuteOpen(this, QString::fromUtf8(kAboutMailingListUrl)); }

void frmAbout::Command2_Click() { ShellExecuteOpen(this, QString::fromUtf8(kAboutSiteUrl)); }

void frmAbout::Command3_Click() { close(); }

void frmAbout::Command4_Click() { StartSysInfo(this); }

// The picture opens the same site as Command2.
void frmAbout::picIcon_Click() { ShellExecuteOpen(this, QString::fromUtf8(kAboutSiteUrl)); }
