/*
 * Passes the width to the list; a null list is ignored.
 */
#include "horzit.h"

#include "listbox.h"

void SendHorizontalExtent(ListBox* list, int pixels)
{
    if (list)
        list->setHorizontalExtent(pixels);
}
