/*
 * Maps an installation name to the set of behaviours that differ from the common ones. monta
 * builds the table, and ComportamentoDaInstalacao looks a name up in it, falling back to a
 * default-constructed set. Callers therefore read flags and texts without comparing names
 * themselves. NovaFicha, for example, receives the result inside its context.
 */
#include "timesheets/rules/perfisficha.h"

#include "timesheets/rules/acessosficha.h"

#include <QHash>

namespace lavrix::timesheets {

namespace {

// Every block starts from a fresh ComportamentoFicha and sets just its differences, so a new field
// needs a default that suits the profiles not mentioned. Inserting a key a second time would
// replace the first entry whole, not merge the two.
QHash<QString, ComportamentoFicha> monta()
{
    QHash<QString, ComportamentoFicha> t;
    {
        ComportamentoFicha c;
        // This flag defaults to true, so here the profile switches a behaviour off; the other
        // flags set in the table are switched on.
        c.carregaUltimaFicha = false;
        c.statusInicialTodos = true;
        c.ordenacaoInicial = QStringLiteral("Numero");
        c.calendarioInicial = QStringLiteral("Dia");
        c.periodosParaTras = true;
        c.ordenacaoMoeda = true;
        c.escondeExclusaoSolicitante = true;
        c.subTotalPorMoeda = true;
        c.rotulosApontadoAprovado = true;
        c.contaComoCaso = true;
        c.analiticoPorCliente = true;
        c.analiticoProprioAdvogado = true;
        c.analiticoSemEmpresa = true;
        t.insert(QStringLiteral("Tobrin"), c);
    }
    {
        ComportamentoFicha c;
        c.contaComoCaso = true;
        t.insert(QStringLiteral("Elbrin"), c);
    }
    for (const char* q : {"QUILLONSP", "QUILLONBH", "QUILLONRJ"}) {
        ComportamentoFicha c;
        c.advogadoDoUsuarioAoInserir = true;
        c.setorSomenteComP5 = true;
        // The three names share the lawyer and sector rules; the last one keeps the defaults for
        // the renamed label and the contract note.
        if (QLatin1String(q) != QLatin1String("QUILLONRJ")) {
            c.renomeiaEmpreendimento = true;
            c.imprimeObsContrato = true;
        }
        t.insert(QString::fromLatin1(q), c);
    }
    {
        ComportamentoFicha c;
        // The labels are separated by carriage returns alone. NovaFicha uses the template when the
        // description is still empty after the carry-over.
        c.modeloDescricao = QStringLiteral("Processo: \rOutra(s) Parte(s): \rVara: \rTribunal/Local:  \rComarca: \rTarefa: \r");
        t.insert(QStringLiteral("Bexmor"), c);
    }
    {
        ComportamentoFicha c;
        c.setor122Para112 = true;
        // An access name set here takes the place of the usual one; profiles that leave it empty
        // keep the standard right.
        c.acessoValores = QString::fromLatin1(acessos::FichaTempoValoresErlum);
        t.insert(QStringLiteral("Erlum"), c);
    }
    for (const char* u : {"Ulmo-BH", "Ulmo-SP"}) {
        ComportamentoFicha c;
        c.acessoApagar = QString::fromLatin1(acessos::FichaTempoRevisao);
        // Both flags follow one comparison: true for "Ulmo-SP", false for "Ulmo-BH", which differs
        // from the default just in its deletion right.
        c.bloqueioGeralDataRetroativa = QLatin1String(u) == QLatin1String("Ulmo-SP");
        c.timerSoFechamento = c.bloqueioGeralDataRetroativa;
        t.insert(QString::fromLatin1(u), c);
    }
    {
        ComportamentoFicha c;
        // The retroactive-date block is set without timerSoFechamento, so this profile cannot
        // simply join the loop above, where the two go together.
        c.bloqueioGeralDataRetroativa = true;
        t.insert(QStringLiteral("Ulmo-RIO"), c);
    }
    {
        ComportamentoFicha c;
        c.acessoApagar = QString::fromLatin1(acessos::FichaTempoApagarSarvek);
        t.insert(QStringLiteral("Sarvek"), c);
    }
    for (const char* a : {"Abrell", "Lumor"}) {
        ComportamentoFicha c;
        c.primeiraPesquisaVazia = true;
        c.todosSetoresDoGrupo = true;
        c.calendarioInicial = QStringLiteral("Dia");
        t.insert(QString::fromLatin1(a), c);
    }
    {
        ComportamentoFicha c;
        c.statusInicialTodos = true;
        c.imprimeOutraParte = true;
        c.faturaQualquerTipoDoc = true;
        t.insert(QStringLiteral("Orvane"), c);
    }
    {
        ComportamentoFicha c;
        c.statusInicialTodos = true;
        c.revisaoModeloFatura = true;
        t.insert(QStringLiteral("Rilk8"), c);
    }
    {
        ComportamentoFicha c;
        c.revisaoSemModeloRelatorio = true;
        c.revisaoAgrupaCliente = true;
        t.insert(QStringLiteral("Zeph"), c);
    }
    {
        ComportamentoFicha c;
        c.revisaoSemModeloRelatorio = true;
        t.insert(QStringLiteral("Ostrem"), c);
    }
    {
        ComportamentoFicha c;
        c.revisaoNotaFora = true;
        t.insert(QStringLiteral("Velden"), c);
    }
    {
        ComportamentoFicha c;
        c.revisaoImportaFT = true;
        t.insert(QStringLiteral("Norvik"), c);
    }
    {
        ComportamentoFicha c;
        c.clienteIgual = true;
        t.insert(QStringLiteral("Marvik"), c);
    }
    {
        ComportamentoFicha c;
        c.imprimeDescPasta = true;
        t.insert(QStringLiteral("Lodrim"), c);
    }
    {
        ComportamentoFicha c;
        c.calendarioInicial = QStringLiteral("Semana");
        t.insert(QStringLiteral("Dravik"), c);
    }
    return t;
}

} // namespace

// The lookup is exact, including case: "erlum" would get the defaults, not the "Erlum" entry. Both
// statics are built on the first call and never changed afterwards, so the returned reference
// stays valid until the program's static objects are destroyed.
const ComportamentoFicha& ComportamentoDaInstalacao(const QString& instalacao)
{
    static const QHash<QString, ComportamentoFicha> tabela = monta();
    static const ComportamentoFicha padrao;
    const auto it = tabela.constFind(instalacao);
    return it == tabela.cend() ? padrao : *it;
}

} // namespace lavrix::timesheets
