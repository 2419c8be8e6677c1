#include "shell/errors/fatalsignals.h"

#include "core/routines/log.h"
#include "core/session.h"

#include <QByteArray>
#include <QDir>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>

namespace lavrix::shell {

namespace {

// Everything the handler needs is prepared here: in a crashed program it
// may neither allocate nor take a lock (the crash may have happened inside
// either), so it formats into fixed buffers and writes with system calls.
char g_pasta[4096];
volatile std::sig_atomic_t g_emCurso = 0;
alignas(16) char g_pilha[64 * 1024]; // the handler's own stack, for a stack overflow

const char* nomeDoSinal(int sinal)
{
    switch (sinal) {
    case SIGSEGV: return "SIGSEGV (acesso inválido à memória)";
    case SIGBUS: return "SIGBUS (erro de barramento)";
    case SIGFPE: return "SIGFPE (erro aritmético)";
    case SIGILL: return "SIGILL (instrução ilegal)";
    case SIGABRT: return "SIGABRT (encerramento anormal)";
    default: return "desconhecido";
    }
}

// The logged user's code in UTF-8, read without allocating.
void usuario(char* out, std::size_t size)
{
    std::size_t n = 0;
    const QString& codigo = core::session().userCode;
    const QChar* c = codigo.constData();
    for (qsizetype i = 0; i < codigo.size() && i < 20 && n + 4 < size; ++i) {
        const char16_t u = c[i].unicode();
        if (u < 0x80) {
            out[n++] = char(u);
        } else if (u < 0x800) {
            out[n++] = char(0xC0 | (u >> 6));
            out[n++] = char(0x80 | (u & 0x3F));
        } else {
            out[n++] = char(0xE0 | (u >> 12));
            out[n++] = char(0x80 | ((u >> 6) & 0x3F));
            out[n++] = char(0x80 | (u & 0x3F));
        }
    }
    out[n] = '\0';
}

void registra(int sinal)
{
    const std::time_t agora = std::time(nullptr);
    std::tm t{};
    localtime_r(&agora, &t);
    char arquivo[4200];
    std::snprintf(arquivo, sizeof arquivo, "%s/Lavrix%02d-%02d-%04d.log", g_pasta, t.tm_mday, t.tm_mon + 1,
                  t.tm_year + 1900);
    char quem[96];
    usuario(quem, sizeof quem);
    char linha[512];
    const int n = std::snprintf(linha, sizeof linha,
                                "%02d/%02d/%04d %02d:%02d:%02d - %s [ %s ] : Situação inesperada no sistema %s\r\n",
                                t.tm_mday, t.tm_mon + 1, t.tm_year + 1900, t.tm_hour, t.tm_min, t.tm_sec, LAVRIX_VERSION,
                                quem, nomeDoSinal(sinal));
    const int fd = ::open(arquivo, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return;
    if (n > 0) {
        const ssize_t escrito = ::write(fd, linha, std::size_t(std::min(n, int(sizeof linha) - 1)));
        (void)escrito;
    }
    ::close(fd);
}

void trata(int sinal)
{
    if (!g_emCurso) {
        g_emCurso = 1;
        registra(sinal);
    }
    // The handler was reset on entry: the signal now ends the program.
    std::signal(sinal, SIG_DFL);
    std::raise(sinal);
}

} // namespace

void instalaTratadorSinaisFatais()
{
    QDir().mkpath(core::PastaBaseLavrix());
    const QByteArray pasta = core::PastaBaseLavrix().toUtf8();
    std::strncpy(g_pasta, pasta.constData(), sizeof g_pasta - 1);
    g_emCurso = 0;

    stack_t pilha{};
    pilha.ss_sp = g_pilha;
    pilha.ss_size = sizeof g_pilha;
    sigaltstack(&pilha, nullptr);

    struct sigaction acao{};
    acao.sa_handler = trata;
    sigemptyset(&acao.sa_mask);
    acao.sa_flags = SA_RESETHAND | SA_ONSTACK;
    for (int sinal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) sigaction(sinal, &acao, nullptr);
}

} // namespace lavrix::shell
