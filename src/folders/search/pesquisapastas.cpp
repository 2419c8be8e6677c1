/*
 * Runs a folder search from start to finish. executa may strip the number criteria, closes the
 * open query, has MontaPesquisaPastas build the condition, warns or asks the user, then opens the
 * result and sets the record's flags. The order matters: stripping must precede building, and
 * positioning must precede reading the row's status.
 */
#include "folders/search/pesquisapastas.h"

#include "folders/rules/diferencaspasta.h"
#include "core/session.h"
#include "folders/record/tpastas.h"
#include "platform/ui/prompt.h"

namespace lavrix::folders {

// "12.345-6 A" becomes "123456A"; accented letters stay.
QString RemoveSimbolos(const QString& texto)
{
    QString out;
    for (const QChar ch : texto)
        if (ch.isLetterOrNumber()) out += ch;
    return out;
}

ResultadoPesquisa PesquisaPastas::executa(CriteriosPesquisa& c, const ContextoPesquisa& contexto,
                                          const QString& reposicionar)
{
    ResultadoPesquisa r;
    // Lowered first, so that a search that stops early is left marked as not open.
    m_aberta = false;
    if (TemDiferenca(contexto.instalacao, DiferencaPasta::PesquisaNumerosSemSimbolos)) {
        c.numeroProcessoContenha = RemoveSimbolos(c.numeroProcessoContenha);
        for (QString& n : c.numeroInstancia) n = RemoveSimbolos(n);
        c.protocolo3 = RemoveSimbolos(c.protocolo3);
        c.protocolo4 = RemoveSimbolos(c.protocolo4);
    }
    if (m_pastas.isActive()) m_pastas.close();

    const MontaPesquisaPastas montador(c, contexto, core::database().dialect());
    ConsultaPastas consulta;
    try {
        consulta = montador.monta();
    } catch (const DataPesquisaInvalida& e) {
        // Stops with executada false and no records; the earlier query is already closed, so the
        // count is set to 0.
        ui::error(QStringLiteral("\"%1\" não é uma data válida.").arg(e.texto().trimmed()));
        m_pastas.informaQuantidade(0);
        return r;
    }
    // Neither this message nor the next one stops the search.
    if (consulta.datasMovimentoInvalidas) ui::error(QStringLiteral("Verifique as datas das movimentações."));
    if (consulta.clienteForaDaRegra)
        ui::warning(QStringLiteral("O cliente definido na pesquisa não está na sua regra de perfil !"));

    db::SqlCondition condicao = consulta.condicao;
    const bool ultimas = c.exibeUltimas && !codigosDaLista(c.ultimasInseridas).isEmpty() && !c.relacionamento;
    // Asked only when nothing at all (no criterion, no profile rule)
    // restricts the search.
    if (consulta.semCondicao && !ultimas && c.pastaExata.trimmed().isEmpty() && !c.usarDataInsercao &&
        !ui::confirm(QStringLiteral("Você optou por ver todos os processos. Esta operação pode ser demorada. Confirma?")))
        condicao = condicao && db::SqlCondition(QStringLiteral("1 = 0"));

    // A refused confirmation leaves 1 = 0 in the condition: the query still opens, empty, and
    // executada is true. Text and parameters must use the same prefix so that their names match.
    const QString prefixo = QStringLiteral("pesq");
    m_pastas.abrePesquisa(condicao.isEmpty() ? QStringLiteral("1 = 1") : condicao.text(prefixo),
                          condicao.params(prefixo), consulta.codigoM);
    m_aberta = true;
    r.executada = true;
    r.registros = m_pastas.recordCount();
    if (r.registros > 0) {
        // Must come before the flags, which are read from the row the record stands on.
        if (!reposicionar.isEmpty()) m_pastas.locate(QStringLiteral("Codigo_Comp"), reposicionar);
        m_pastas.estado.pastaBloqueada = statusBloqueado(m_pastas.value(QStringLiteral("Status")).toString());
        m_pastas.estado.processoEncerrado = processoEncerrado(m_pastas.value(QStringLiteral("StatusPrc")).toString());
    }
    m_pastas.informaQuantidade(r.registros);
    return r;
}

} // namespace lavrix::folders
