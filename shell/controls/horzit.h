#pragma once

class ListBox;

// Lets the list scroll sideways up to the given width in pixels.
void SendHorizontalExtent(ListBox* list, int pixels);
