/*
 * Decides whether a quick entry may be saved and shapes the time sheet that goes with its
 * movement. Both public functions work on values passed in and touch neither screen nor database:
 * the caller gathers the data, asks VerificaLancamentoRapido, and builds the sheet with
 * FichaDoLancamento once nothing is refused. Differences between installations come from one
 * lookup table plus a parameter carried in the movement.
 */
#include "folders_quick/quick_entry/regraslancamentorapido.h"

#include <QHash>
#include <QTime>

namespace lavrix::folders_quick {

namespace lancamentorapido {

// How an installation fills the movement's time sheet.
enum class ModeloObs { Descricao, Vazia, TextoA, TextoB };
struct PerfilFicha {
    ModeloObs obs = ModeloObs::Descricao;
    bool hojeSemMovimento = false; // today, no movement, the user's lawyer and the lawyer's sector
};

// Keys must match the installation name exactly, case included. A name missing here gets a default
// PerfilFicha from value(), which keeps the description as the observation.
const QHash<QString, PerfilFicha>& perfis()
{
    static const QHash<QString, PerfilFicha> t = {
        {QStringLiteral("Pirk"), {ModeloObs::TextoA, false}},
        {QStringLiteral("Abrell"), {ModeloObs::Vazia, false}},
        {QStringLiteral("Lumor"), {ModeloObs::Vazia, false}},
        {QStringLiteral("QuillonSP"), {ModeloObs::Vazia, true}},
        {QStringLiteral("QuillonBH"), {ModeloObs::Vazia, true}},
        {QStringLiteral("QuillonRJ"), {ModeloObs::Vazia, true}},
        {QStringLiteral("Bexmor"), {ModeloObs::TextoB, false}},
    };
    return t;
}

const QString kLinha = QStringLiteral("\r");

// The account line is added only when there is an account, so the text has four or five lines.
QString textoA(const MovimentoLancamento& m)
{
    QString t = QStringLiteral("Outra Parte: ") + m.outraParte + kLinha + QStringLiteral("Proc.: ") + QString(30, QLatin1Char(' '))
                + QStringLiteral(" Vara/Comarca:");
    if (!m.conta.isEmpty()) t += kLinha + QStringLiteral("Conta :") + m.conta;
    return t + kLinha + QStringLiteral("Tarefa: ") + m.codMov + kLinha + QStringLiteral("Observações : ") + m.descricao;
}

QString textoB(const MovimentoLancamento& m)
{
    return QStringLiteral("Processo: ") + kLinha + QStringLiteral("Outra(s) Parte(s): ") + m.outraParte + kLinha
           + QStringLiteral("Vara: ") + kLinha + QStringLiteral("Tribunal/Local:  ") + kLinha + QStringLiteral("Comarca: ")
           + kLinha + QStringLiteral("Tarefa: ") + m.codMov + kLinha;
}

// Text that does not parse counts as zero, so "" and "00:00" both give true while "01:30" gives
// false.
bool horasZeradas(const QString& horas)
{
    const QTime t = QTime::fromString(horas.trimmed(), QStringLiteral("hh:mm"));
    return !t.isValid() || t == QTime(0, 0);
}

} // namespace lancamentorapido

std::optional<RecusaLancamento> VerificaLancamentoRapido(const DadosLancamentoRapido& d)
{
    if (d.contaInativa) return RecusaLancamento{QStringLiteral("Conta identificadora inativa!"), false, {}};
    // Zero hours share the mandatory fields' message, so "00:00" is refused here even when
    // obrigatoriosOk is true.
    if (!d.obrigatoriosOk || lancamentorapido::horasZeradas(d.horas))
        return RecusaLancamento{QStringLiteral("Todos campos em verdes são obrigatórios!"), false, {}};
    // "01.02." is refused here, "01.02" passes.
    if (d.setor.endsWith(QLatin1Char('.'))) return RecusaLancamento{QStringLiteral("Setor de custo inválido!"), false, {}};
    if (d.exigeDecisao && d.decisao.trimmed().isEmpty())
        return RecusaLancamento{QStringLiteral("Favor preencher a Decisão!"), false, QStringLiteral("Cb_Decisao")};
    if (d.exigeValor && d.valor.trimmed().isEmpty())
        return RecusaLancamento{QStringLiteral("Favor preencher o valor da movimentação."), false, {}};
    if (d.cliente) {
        if (d.cliente->exigeConta && d.conta.trimmed().isEmpty()) {
            const bool caso = d.instalacao == QLatin1String("Tobrin") || d.instalacao == QLatin1String("Elbrin");
            return RecusaLancamento{caso ? QStringLiteral("É necessário preencher o caso do cliente.")
                                         : QStringLiteral("É necessário preencher a conta/identificador do cliente."),
                                    true, {}};
        }
        if (d.cliente->exigeSolicitante && d.solicitante.trimmed().isEmpty())
            return RecusaLancamento{QStringLiteral("E necessario preencher o solicitante."), true, {}};
    }
    return std::nullopt;
}

FichaLancamentoRapido FichaDoLancamento(const QString& instalacao, const MovimentoLancamento& m, const QDate& hoje)
{
    using namespace lancamentorapido;
    const PerfilFicha perfil = perfis().value(instalacao);
    // The values follow the field order of FichaLancamentoRapido; reordering that struct could
    // swap setor and advogado without a compile error.
    FichaLancamentoRapido f{m.descricao, m.data, m.ident, m.setor, m.advogado};
    switch (perfil.obs) {
    case ModeloObs::Vazia: f.obs.clear(); break;
    case ModeloObs::TextoA: f.obs = textoA(m); break;
    case ModeloObs::TextoB: f.obs = textoB(m); break;
    case ModeloObs::Descricao: break;
    }
    // A profile with hojeSemMovimento takes the lawyer's sector even when it is empty. An
    // installation outside the table takes it only when the parameter is on and the sector is
    // filled. "Pirk" is in the table without the flag, so it keeps the screen's sector whatever
    // the parameter says.
    if (perfil.hojeSemMovimento) {
        f.data = hoje;
        f.movimentacao = 0;
        f.setor = m.setorAdvogado;
        f.advogado = m.advogadoUsuario;
    } else if (!perfis().contains(instalacao) && m.setorCustoAdvogado && !m.setorAdvogado.isEmpty()) {
        f.setor = m.setorAdvogado;
    }
    return f;
}

} // namespace lavrix::folders_quick
