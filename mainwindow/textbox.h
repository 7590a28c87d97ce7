#pragma once

#include <QPlainTextEdit>

// A multi-line text box that keeps its text exactly as given (CRLF line ends included)
// while showing it as lines.
class TextBox final : public QPlainTextEdit {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TextBox)
public:
    explicit TextBox(QWidget* parent = nullptr);

    QString Text() const { return m_text; }
    void SetText(const QString& text);

private:
    QString m_text;
};
