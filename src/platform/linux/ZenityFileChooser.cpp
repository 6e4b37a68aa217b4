#include "platform/linux/ZenityFileChooser.h"

#include "platform/base/Log.h"
#include "platform/linux/GLibWorker.h"

#include <gio/gio.h>

#include <fmt/format.h>

#include <langinfo.h>
#include <locale.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>
#include <string_view>

namespace Platform {
namespace {

struct BytesUnref {
    void operator()(GBytes* bytes) const { g_bytes_unref(bytes); }
};
using BytesPointer = std::unique_ptr<GBytes, BytesUnref>;

std::string Text(GBytes* bytes) {
    if (!bytes) return {};
    gsize size = 0;
    const auto* data = static_cast<const char*>(g_bytes_get_data(bytes, &size));
    return data ? std::string(data, size) : std::string();
}

// How a program started with this process's environment finds its locale.
enum class ProgramLocale { Utf8, OtherCharacterSet, NotInstalled };

ProgramLocale LocaleOfPrograms() {
    // The empty name reads the environment, as a program's own setlocale does.
    const locale_t locale = newlocale(LC_ALL_MASK, "", static_cast<locale_t>(nullptr));
    if (!locale) return ProgramLocale::NotInstalled;
    const bool utf8 = std::string_view(nl_langinfo_l(CODESET, locale)) == "UTF-8";
    freelocale(locale);
    return utf8 ? ProgramLocale::Utf8 : ProgramLocale::OtherCharacterSet;
}

// zenity prints the chosen path in its locale's character set, and one that cannot spell the name puts "?" for
// every letter it lacks: the path then names no file. ASCII is what a program gets when the user's locale is
// not installed, for then it stays in the C locale altogether. Such a run is given UTF-8, GLib's own for file
// names, as its character set, and keeps the rest of its locale where it has one.
void ChooseUtf8(GSubprocessLauncher* launcher) {
    switch (LocaleOfPrograms()) {
    case ProgramLocale::Utf8: return;
    case ProgramLocale::NotInstalled: g_subprocess_launcher_setenv(launcher, "LC_ALL", "C.UTF-8", TRUE); return;
    case ProgramLocale::OtherCharacterSet:
        // LC_ALL would overrule LC_CTYPE; as LANG, the same locale still rules every other category.
        if (const char* all = g_getenv("LC_ALL"); all && *all) {
            g_subprocess_launcher_setenv(launcher, "LANG", all, TRUE);
            g_subprocess_launcher_unsetenv(launcher, "LC_ALL");
        }
        g_subprocess_launcher_setenv(launcher, "LC_CTYPE", "C.UTF-8", TRUE);
        return;
    }
}

// Runs in the child between fork and exec, so async-signal-safe calls only. The chooser goes with the app that
// asked for it, however the app ends: a quit leaves the pick's worker thread running until the process ends, and a
// crash runs no teardown at all.
// `parent` points at the app's process id, in the child's copy of the app's memory.
void EndWithParent(gpointer parent) {
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    // The app may have ended before the line above took effect.
    if (getppid() != *static_cast<const pid_t*>(parent)) _exit(1);
}

// The exit status with which zenity reports that the user closed the chooser without choosing.
constexpr int LeftWithoutChoosing = 1;

// One run of the program, from its start to its answer. Worker thread only.
class ZenityRun : public std::enable_shared_from_this<ZenityRun> {
public:
    ZenityRun(GLibWorker& worker, GCancellable* cancellable, IFileChooser::Done done)
        : _worker(worker), _cancellable(G_CANCELLABLE(g_object_ref(cancellable))), _done(std::move(done)) {}

    void Start(const std::vector<std::string>& arguments) {
        if (g_cancellable_is_cancelled(_cancellable.get())) return Finish({ChooserOutcome::Cancelled});
        std::vector<const char*> argv;
        argv.reserve(arguments.size() + 1);
        for (const auto& argument : arguments) argv.push_back(argument.c_str());
        argv.push_back(nullptr);
        GError* rawError = nullptr;
        const auto flags =
            static_cast<GSubprocessFlags>(G_SUBPROCESS_FLAGS_STDOUT_PIPE | G_SUBPROCESS_FLAGS_STDERR_PIPE);
        const GObjectPointer<GSubprocessLauncher> launcher(g_subprocess_launcher_new(flags));
        ChooseUtf8(launcher.get());
        // The setup runs in the child before the spawn returns, so the id outlives its use.
        pid_t app = getpid();
        g_subprocess_launcher_set_child_setup(launcher.get(), EndWithParent, &app, nullptr);
        _process.reset(g_subprocess_launcher_spawnv(launcher.get(), argv.data(), &rawError));
        const GErrorPointer error(rawError);
        if (!_process) {
            const bool missing = g_error_matches(error.get(), G_SPAWN_ERROR, G_SPAWN_ERROR_NOENT);
            Finish({missing ? ChooserOutcome::Unavailable : ChooserOutcome::Failed,
                    {},
                    fmt::format("cannot start zenity: {}", error ? error->message : "unknown reason")});
            return;
        }
        _worker.Track(_cancellable.get());
        // Cancelling ends the program, whose end then completes the communication below.
        _cancelWatch.reset(g_cancellable_source_new(_cancellable.get()));
        g_source_set_callback(_cancelWatch.get(), G_SOURCE_FUNC(OnCancelled), ShareWithCallback(shared_from_this()),
                              ReleaseCallbackData<ZenityRun>);
        g_source_attach(_cancelWatch.get(), _worker.Context());
        g_subprocess_communicate_async(_process.get(), nullptr, nullptr, OnCommunicated,
                                       ShareWithCallback(shared_from_this()));
    }

private:
    static gboolean OnCancelled(GCancellable*, gpointer data) {
        auto& run = PeekCallbackData<ZenityRun>(data);
        if (run._process) g_subprocess_force_exit(run._process.get());
        return G_SOURCE_REMOVE;
    }

    static void OnCommunicated(GObject*, GAsyncResult* result, gpointer data) {
        const auto run = TakeFromCallback<ZenityRun>(data);
        GBytes* rawOutput = nullptr;
        GBytes* rawErrors = nullptr;
        GError* rawError = nullptr;
        const bool communicated =
            g_subprocess_communicate_finish(run->_process.get(), result, &rawOutput, &rawErrors, &rawError);
        const BytesPointer output(rawOutput);
        const BytesPointer errors(rawErrors);
        const GErrorPointer error(rawError);
        if (g_cancellable_is_cancelled(run->_cancellable.get())) return run->Finish({ChooserOutcome::Cancelled});
        if (!communicated) return run->Finish({ChooserOutcome::Failed, {}, error->message});
        run->Finish(Interpret(run->_process.get(), Text(output.get()), Text(errors.get())));
    }

    static ChooserResult Interpret(GSubprocess* process, std::string output, const std::string& errors) {
        if (!g_subprocess_get_if_exited(process))
            return {ChooserOutcome::Failed,
                    {},
                    fmt::format("zenity ended by signal {}", g_subprocess_get_term_sig(process))};
        const int status = g_subprocess_get_exit_status(process);
        if (status == LeftWithoutChoosing) return {ChooserOutcome::Cancelled};
        if (status != 0) return {ChooserOutcome::Failed, {}, fmt::format("zenity exited with {}: {}", status, errors)};
        // One path and a line end; only that line end goes, since a file name may end in blanks.
        if (output.ends_with('\n')) output.pop_back();
        if (output.empty()) return {ChooserOutcome::Cancelled};
        return {ChooserOutcome::Chosen, std::move(output)};
    }

    void Finish(ChooserResult result) {
        if (_cancelWatch) g_source_destroy(_cancelWatch.get());
        _cancelWatch.reset();
        _worker.Untrack(_cancellable.get());
        if (auto done = std::move(_done)) done(std::move(result));
    }

    GLibWorker& _worker;
    GObjectPointer<GCancellable> _cancellable;
    IFileChooser::Done _done;
    GObjectPointer<GSubprocess> _process;
    GSourcePointer _cancelWatch;
};

void AppendPatterns(std::string& filter, const std::vector<std::string>& patterns) {
    for (const auto& pattern : patterns) filter += " " + pattern;
}

} // namespace

std::vector<std::string> ZenityFileChooser::Arguments(const PickRequest& request) {
    std::vector<std::string> arguments{"zenity", "--file-selection"};
    if (!request.title.empty()) arguments.push_back("--title=" + request.title);
    // A trailing separator makes zenity open the folder rather than propose a file of that name.
    if (!request.startFolder.empty()) arguments.push_back("--filename=" + (request.startFolder / "").string());
    for (const auto& filter : request.filters) {
        if (filter.patterns.empty()) continue; // zenity knows only file-name patterns
        std::string argument = "--file-filter=" + filter.name + " |";
        AppendPatterns(argument, filter.patterns);
        arguments.push_back(std::move(argument));
    }
    return arguments;
}

void ZenityFileChooser::Open(GLibWorker& worker, const PickRequest& request, GCancellable* cancellable, Done done) {
    std::make_shared<ZenityRun>(worker, cancellable, std::move(done))->Start(Arguments(request));
}

} // namespace Platform
