// The quick folder entry's save checks in their order and the time sheet
// it files for the movement by installation.
#include "folders_quick/quick_entry/regraslancamentorapido.h"

#include <gtest/gtest.h>

#include <functional>

using namespace lavrix::folders_quick;

namespace {

// Baseline that passes every check, so a refusal in a test comes from the one thing the test
// changed. Flags not set here, such as contaInativa or exigeValor, rely on their defaults letting
// the entry through.
DadosLancamentoRapido lancamentoValido()
{
    DadosLancamentoRapido d;
    d.horas = QStringLiteral("01:30");
    d.setor = QStringLiteral("1.1");
    // A client has to be present, since without one the account and requester checks do not run.
    d.cliente = ClienteLancamento{true, true};
    d.conta = QStringLiteral("A1");
    d.solicitante = QStringLiteral("Carla");
    return d;
}

TEST(LancamentoRapido, ChecksInOrder)
{
    // The first case breaks two rules at once, an inactive account and zero hours, and expects the
    // account message, which fixes the order of those two. Sector "1." is refused where "1.1"
    // passes, and a value of one blank counts as empty. The same cleared account gives a different
    // message once the installation is "Tobrin".
    const struct {
        const char* caso;
        std::function<void(DadosLancamentoRapido&)> muda;
        QString mensagem;
        bool erro;
    } casos[] = {
        {"account inactive first", [](auto& d) { d.contaInativa = true; d.horas = "00:00"; }, "Conta identificadora inativa!", false},
        {"zero hours", [](auto& d) { d.horas = "00:00"; }, "Todos campos em verdes são obrigatórios!", false},
        {"unreadable hours", [](auto& d) { d.horas = "ab:cd"; }, "Todos campos em verdes são obrigatórios!", false},
        {"empty mandatory field", [](auto& d) { d.obrigatoriosOk = false; }, "Todos campos em verdes são obrigatórios!", false},
        {"sector group", [](auto& d) { d.setor = "1."; }, "Setor de custo inválido!", false},
        {"decision", [](auto& d) { d.exigeDecisao = true; }, "Favor preencher a Decisão!", false},
        {"value", [](auto& d) { d.exigeValor = true; d.valor = " "; }, "Favor preencher o valor da movimentação.", false},
        {"account", [](auto& d) { d.conta.clear(); }, "É necessário preencher a conta/identificador do cliente.", true},
        {"case", [](auto& d) { d.conta.clear(); d.instalacao = "Tobrin"; }, "É necessário preencher o caso do cliente.", true},
        {"requester", [](auto& d) { d.solicitante.clear(); }, "E necessario preencher o solicitante.", true},
    };
    for (const auto& c : casos) {
        // A fresh copy for each case, so that one case's damage does not reach the next.
        DadosLancamentoRapido d = lancamentoValido();
        c.muda(d);
        const auto r = VerificaLancamentoRapido(d);
        // Stops here when no refusal came back, because the lines below dereference the result.
        ASSERT_TRUE(r) << c.caso;
        EXPECT_EQ(r->mensagem, c.mensagem) << c.caso;
        EXPECT_EQ(r->erro, c.erro) << c.caso;
    }
    // An empty result means that the entry may be saved.
    EXPECT_FALSE(VerificaLancamentoRapido(lancamentoValido()));
    // A client missing from the cache skips the account and requester checks.
    DadosLancamentoRapido semCache = lancamentoValido();
    semCache.cliente.reset();
    semCache.conta.clear();
    semCache.solicitante.clear();
    EXPECT_FALSE(VerificaLancamentoRapido(semCache));
}

TEST(LancamentoRapido, TimeSheetByInstallation)
{
    // The two sectors (1.1 and 2.1) and the two lawyers (BIA and ANA) differ on purpose, so each
    // result shows which source it was taken from.
    MovimentoLancamento m;
    m.codMov = QStringLiteral("REU");
    m.descricao = QStringLiteral("Reunião com o cliente");
    m.outraParte = QStringLiteral("Banco X");
    m.data = QDate(2026, 3, 2);
    m.ident = 41;
    m.setor = QStringLiteral("1.1");
    m.advogado = QStringLiteral("BIA");
    m.setorAdvogado = QStringLiteral("2.1");
    m.advogadoUsuario = QStringLiteral("ANA");
    // Passed in instead of read from the clock, and different from the movement's date, so the
    // case that files under today can be told apart.
    const QDate hoje(2026, 4, 9);
    // With no installation, setorAdvogado moves the sector from 1.1 to 2.1. "Abrell" keeps 1.1
    // even with it on and empties the note. "QuillonSP" takes 2.1 even with it off, along with
    // today's date, lawyer ANA and movement 0.
    const struct {
        const char* instalacao;
        bool setorAdvogado;
        QString obs;
        QDate data;
        int mov;
        QString setor, advogado;
    } casos[] = {
        {"", false, "Reunião com o cliente", m.data, 41, "1.1", "BIA"},
        {"", true, "Reunião com o cliente", m.data, 41, "2.1", "BIA"},
        {"Abrell", true, "", m.data, 41, "1.1", "BIA"},
        {"QuillonSP", false, "", hoje, 0, "2.1", "ANA"},
        {"Bexmor", false,
         "Processo: \rOutra(s) Parte(s): Banco X\rVara: \rTribunal/Local:  \rComarca: \rTarefa: REU\r", m.data, 41, "1.1", "BIA"},
    };
    for (const auto& c : casos) {
        // The movement is shared by all cases, so this flag is set again on each pass.
        m.setorCustoAdvogado = c.setorAdvogado;
        const FichaLancamentoRapido f = FichaDoLancamento(QString::fromLatin1(c.instalacao), m, hoje);
        EXPECT_EQ(f.obs, c.obs) << c.instalacao;
        EXPECT_EQ(f.data, c.data) << c.instalacao;
        EXPECT_EQ(f.movimentacao, c.mov) << c.instalacao;
        EXPECT_EQ(f.setor, c.setor) << c.instalacao;
        EXPECT_EQ(f.advogado, c.advogado) << c.instalacao;
    }
    // Set only now, because this installation writes the account into its note. The process part
    // is expected as 30 blanks although the movement has no process.
    m.conta = QStringLiteral("A1");
    EXPECT_EQ(FichaDoLancamento(QStringLiteral("Pirk"), m, hoje).obs,
              QStringLiteral("Outra Parte: Banco X\rProc.: ") + QString(30, QLatin1Char(' '))
                  + QStringLiteral(" Vara/Comarca:\rConta :A1\rTarefa: REU\rObservações : Reunião com o cliente"));
}

} // namespace
