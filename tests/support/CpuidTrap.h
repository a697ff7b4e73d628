#pragma once
#include <asm/prctl.h>
#include <cpuid.h>
#include <csignal>
#include <sys/syscall.h>
#include <ucontext.h>
#include <unistd.h>

// Makes the CPUID instruction fault on the threads that ask for it (the kernel's CPUID faulting)
// and answers it in the fault handler, after a hook of the thread's own. A test can so hold a
// thread inside a library's detection of the CPU, at a chosen question, while another runs.
// For a process of its own: the handler stays.
class CpuidTrap {
public:
    using Hook = void (*)(unsigned leaf);

    // Whether this kernel and CPU can make CPUID fault.
    static bool Available() {
        const bool can = SetFaulting(true);
        SetFaulting(false);
        return can;
    }

    // From now on every CPUID of the calling thread first calls hook with the question asked.
    static void TrapThisThread(Hook hook) {
        struct sigaction action {};
        action.sa_sigaction = &OnFault;
        action.sa_flags = SA_SIGINFO;
        sigaction(SIGSEGV, &action, nullptr);
        hook_ = hook;
        SetFaulting(true);
    }

private:
    static bool SetFaulting(bool on) { return syscall(SYS_arch_prctl, ARCH_SET_CPUID, on ? 0 : 1) == 0; }

    static void OnFault(int, siginfo_t*, void* context) {
        greg_t* r = static_cast<ucontext_t*>(context)->uc_mcontext.gregs;
        const auto* ip = reinterpret_cast<const unsigned char*>(r[REG_RIP]);
        if (ip[0] != 0x0F || ip[1] != 0xA2) {
            // A real fault: crash as it would have.
            std::signal(SIGSEGV, SIG_DFL);
            return;
        }
        const auto leaf = static_cast<unsigned>(r[REG_RAX]);
        const auto subleaf = static_cast<unsigned>(r[REG_RCX]);
        if (hook_) hook_(leaf);
        unsigned a = 0, b = 0, c = 0, d = 0;
        SetFaulting(false);
        __cpuid_count(leaf, subleaf, a, b, c, d);
        SetFaulting(true);
        r[REG_RAX] = a;
        r[REG_RBX] = b;
        r[REG_RCX] = c;
        r[REG_RDX] = d;
        r[REG_RIP] += 2;
    }

    static inline thread_local Hook hook_ = nullptr;
};
