// x11_probe: times what a user sees on an X server, from outside the program.
//
//   x11_probe start DIR PROGRAM [ARGS...]
//       Starts PROGRAM in the folder DIR and waits for its first top-level window to be
//       mapped. Prints "PID MAP_MS PAINTED_MS": milliseconds from the start to the map,
//       and to the last screen change before the screen stayed quiet for 300 ms (the
//       first window drawn). The program keeps running; the caller ends it by its PID.
//   x11_probe click X Y
//       Moves the pointer to the screen point (X, Y), waits until the screen is quiet,
//       clicks, and prints the milliseconds from the button press to the last screen
//       change before the screen stayed quiet for 300 ms.
//   x11_probe move X Y
//       The same for moving the pointer to (X, Y) without a click.
//   x11_probe ready
//       Succeeds when the display can be opened and has the extensions.
//
// Screen changes are the DAMAGE extension's reports on the root window; the pointer and
// the clicks are made through the XTEST extension. The pointer is first put one pixel
// beside the target so that "move" has somewhere to move from.
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <X11/extensions/XTest.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int kQuietMs = 300;
constexpr int kGiveUpMs = 10000;

double nowMs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

struct Probe {
  Display* display = nullptr;
  Window root = 0;
  int damageEvent = 0;
};

Probe openProbe() {
  Probe p;
  p.display = XOpenDisplay(nullptr);
  if (!p.display) {
    std::fprintf(stderr, "x11_probe: cannot open the display\n");
    std::exit(2);
  }
  p.root = DefaultRootWindow(p.display);
  int damageError = 0;
  if (!XDamageQueryExtension(p.display, &p.damageEvent, &damageError)) {
    std::fprintf(stderr, "x11_probe: no DAMAGE extension\n");
    std::exit(2);
  }
  int xtestEvent = 0, xtestError = 0, major = 0, minor = 0;
  if (!XTestQueryExtension(p.display, &xtestEvent, &xtestError, &major, &minor)) {
    std::fprintf(stderr, "x11_probe: no XTEST extension\n");
    std::exit(2);
  }
  XDamageCreate(p.display, p.root, XDamageReportRawRectangles);
  XSync(p.display, False);
  return p;
}

// Waits for the next event until `deadlineMs`; false when none came in time.
bool nextEvent(Display* display, XEvent& event, double deadlineMs) {
  while (!XPending(display)) {
    const double left = deadlineMs - nowMs();
    if (left <= 0) return false;
    pollfd fd{ConnectionNumber(display), POLLIN, 0};
    poll(&fd, 1, static_cast<int>(left) + 1);
  }
  XNextEvent(display, &event);
  return true;
}

// Reads screen changes until none came for kQuietMs; returns the time of the last one,
// or `sinceMs` when there was none.
double lastChange(const Probe& p, double sinceMs) {
  double last = sinceMs;
  XEvent event;
  for (;;) {
    if (!nextEvent(p.display, event, std::max(last, sinceMs) + kQuietMs)) return last;
    if (event.type == p.damageEvent + XDamageNotify) last = nowMs();
    if (last - sinceMs > kGiveUpMs) return last;
  }
}

void drain(const Probe& p) {
  XSync(p.display, False);
  lastChange(p, nowMs());
}

int start(char** argv) {
  Probe p = openProbe();
  XSelectInput(p.display, p.root, SubstructureNotifyMask);
  XSync(p.display, False);
  const double t0 = nowMs();
  const pid_t pid = fork();
  if (pid == 0) {
    if (chdir(argv[0]) != 0) _exit(127);
    const int null = ::open("/dev/null", O_RDWR);
    dup2(null, 1);
    dup2(null, 2);
    setsid();
    execv(argv[1], argv + 1);
    _exit(127);
  }
  XEvent event;
  const double deadline = t0 + kGiveUpMs;
  double mapped = -1;
  while (mapped < 0 && nextEvent(p.display, event, deadline)) {
    if (event.type == MapNotify && event.xmap.event == p.root && !event.xmap.override_redirect)
      mapped = nowMs();
  }
  if (mapped < 0) {
    std::fprintf(stderr, "x11_probe: no window was mapped\n");
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return 1;
  }
  const double painted = lastChange(p, mapped);
  std::printf("%d %.2f %.2f\n", static_cast<int>(pid), mapped - t0, painted - t0);
  return 0;
}

int pointer(bool click, int x, int y) {
  Probe p = openProbe();
  XTestFakeMotionEvent(p.display, -1, x + (click ? 0 : 1), y, CurrentTime);
  drain(p);
  const double t0 = nowMs();
  if (click) {
    XTestFakeButtonEvent(p.display, 1, True, CurrentTime);
    XTestFakeButtonEvent(p.display, 1, False, CurrentTime);
  } else {
    XTestFakeMotionEvent(p.display, -1, x, y, CurrentTime);
  }
  XFlush(p.display);
  std::printf("%.2f\n", lastChange(p, t0) - t0);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  signal(SIGCHLD, SIG_DFL);
  if (argc == 2 && std::strcmp(argv[1], "ready") == 0) {
    XCloseDisplay(openProbe().display);
    return 0;
  }
  if (argc >= 4 && std::strcmp(argv[1], "start") == 0) return start(argv + 2);
  if (argc == 4 && (std::strcmp(argv[1], "click") == 0 || std::strcmp(argv[1], "move") == 0))
    return pointer(argv[1][0] == 'c', std::atoi(argv[2]), std::atoi(argv[3]));
  std::fprintf(stderr,
               "usage: x11_probe start DIR PROGRAM [ARGS...]\n"
               "       x11_probe click|move X Y\n"
               "       x11_probe ready\n");
  return 2;
}
