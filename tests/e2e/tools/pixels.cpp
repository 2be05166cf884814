// "pixels WINDOW X Y W H" prints the colours of that rectangle of the window,
// one per line, so two cells can be compared for what the screen shows.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
int main(int argc, char** argv) {
    if (argc != 6) return 2;
    Display* display = XOpenDisplay(nullptr);
    if (!display) return 3;
    Window window = strtoul(argv[1], NULL, 0);
    int x = atoi(argv[2]), y = atoi(argv[3]);
    unsigned w = (unsigned)atoi(argv[4]), h = (unsigned)atoi(argv[5]);
    XImage* image = XGetImage(display, window, x, y, w, h, AllPlanes, ZPixmap);
    if (!image) return 4;
    for (unsigned j = 0; j < h; ++j)
        for (unsigned i = 0; i < w; ++i)
            printf("%06lx\n", XGetPixel(image, (int)i, (int)j) & 0xffffff);
    XDestroyImage(image);
    XCloseDisplay(display);
    return 0;
}
