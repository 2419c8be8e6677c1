/*
 * Holds the rules of the approval tab as functions without stored state. For a chosen step they
 * give the dialog's texts, the record's next status and the history line to append, while a
 * separate function works out the enabled buttons from the record's status and the user's access.
 * Statuses are plain integers here, and NovoStatusLiberacao is where the moves between them are
 * decided. A new step needs a case in each switch over PassoLiberacao.
 */
#include "payables/rules/liberacaocpr.h"

#include "platform/text/texthelpers.h"

namespace lavrix::payables {

using ::lavrix::text::s;

PreparoLiberacao PreparaLiberacao(PassoLiberacao passo, bool subStatusCPR)
{
    // The defaults hide the reason and the sub-status, so the rejection case is the one that has
    // to switch them on.
    PreparoLiberacao p;
    switch (passo) {
    case PassoLiberacao::Departamento:
        p.titulo = s("Aprovação do Departamento");
        p.pergunta = s("Confirma Liberação do Pagamento/Recebimento?");
        break;
    case PassoLiberacao::Diretoria:
        p.titulo = s("Aprovação da Diretoria");
        p.pergunta = s("Confirma Liberação do Pagamento?");
        break;
    case PassoLiberacao::Rejeicao:
        p.titulo = s("Pagamento Rejeitado");
        p.pergunta = s("Confirma Rejeição do Pagamento?");
        p.rotulo = s("Motivo");
        p.motivoVisivel = true;
        p.subStatusVisivel = subStatusCPR;
        // The reason memo is lower, 51 against 80, when the sub-status is shown with it.
        p.alturaMotivo = subStatusCPR ? 51 : 80;
        break;
    case PassoLiberacao::Todas:
        p.titulo = s("Aprovação Total");
        p.pergunta = s("Confirma Liberação do Pagamento?");
        break;
    }
    return p;
}

QString PerguntaFaixaLiberacao(PassoLiberacao passo)
{
    switch (passo) {
    case PassoLiberacao::Departamento:
        return s("ATENÇÃO, você optou por liberar TODAS as contas na tela. Confirma esta liberação?");
    case PassoLiberacao::Diretoria:
    case PassoLiberacao::Todas:
        return s("ATENCAO, Voce optou por liberar TODAS as contas na tela. Confirma esta liberacao?");
    case PassoLiberacao::Rejeicao:
        break;
    }
    // An empty text means there is no question to ask, which is the case for a rejection.
    return {};
}

std::optional<int> NovoStatusLiberacao(PassoLiberacao passo, int status, bool receber)
{
    switch (passo) {
    case PassoLiberacao::Departamento:
        // A receivable skips the directors: it goes 0 to 2 at once, while a payable goes 0 to 1
        // here and 1 to 2 in the Diretoria step.
        if (status == 0) return receber ? 2 : 1;
        break;
    case PassoLiberacao::Diretoria:
        if (status == 1) return 2;
        break;
    case PassoLiberacao::Rejeicao:
        if (status == 0 || status == 1) return 6;
        break;
    case PassoLiberacao::Todas:
        if (status == 0 || status == 1) return 2;
        break;
    }
    // A status the step does not accept ends here, so repeating a step changes nothing: a payable
    // already in 1 gets nullopt from Departamento.
    return std::nullopt;
}

bool TodasPermitida(int status, const Currency& valor, const Currency& valorMax, bool diretoria)
{
    if (diretoria) return status == 0 || status == 1;
    // A zero limit means no limit. The comparison is strict: with a limit of 1.000,00 a value of
    // 999,99 passes and 1.000,00 needs the directors' level.
    return status == 0 && (valorMax.isZero() || valor < valorMax);
}

QString LinhaHistoricoLiberacao(PassoLiberacao passo, bool faixa, const QDateTime& quando, const QString& usuario,
                                const QString& motivo, const QString& subStatus)
{
    // The moment and the user are shared by all the steps' lines, so their format is the same
    // throughout the history.
    const QString momento = quando.toString(s("dd/MM/yyyy hh:mm:ss")) + s(" por: ") + usuario;
    switch (passo) {
    case PassoLiberacao::Departamento:
        return s("\r") + (faixa ? s("- Liberado por faixa em ") : s("- Liberado em ")) + momento;
    case PassoLiberacao::Diretoria:
        return s("\r") + (faixa ? s("- Liberado por faixa pela diretoria em ") : s("- Liberado pela diretoria em ")) +
               momento;
    case PassoLiberacao::Todas:
        return s("\r") + (faixa ? s("- Liberado por faixa direto em ") : s("- Liberado direto em ")) + momento;
    case PassoLiberacao::Rejeicao: {
        // A rejection takes two lines, the second starting at its own carriage return with the
        // reason. The faixa flag has no effect on this wording.
        QString linha = s("\r- Conta Não Aprovado em ") + momento + s("\r Motivo: ") + motivo;
        if (!subStatus.isEmpty()) linha += s(" Substatus : ") + subStatus;
        return linha;
    }
    }
    return {};
}

QString GeraNumeroAutorizacao(QRandomGenerator& gerador)
{
    QString codigo;
    // The upper bound of bounded() is exclusive. The code is built as text, so leading zeros stay
    // and its length is always five.
    for (int i = 0; i < 5; ++i) codigo += QChar(u'0' + int(gerador.bounded(9)));
    return codigo;
}

QString GeraNumeroAutorizacao() { return GeraNumeroAutorizacao(*QRandomGenerator::global()); }

BotoesLiberacao EstadoBotoesLiberacao(const EntradaBotoesLiberacao& e)
{
    BotoesLiberacao b;
    // Without a record every button keeps its default of false.
    if (!e.comRegistro) return b;
    // This test comes before the status: while the value is 1 the unblock button is the sole one
    // enabled, whatever the record's status.
    if (e.statusEnvioPagFor == 1) {
        b.desbloqueioRemessa = true;
        return b;
    }
    switch (e.status) {
    case 0:
        b.departamento = b.rejeitado = true;
        // For a record in status 0 this is the same condition as TodasPermitida, so a change to
        // the limit rule has to be made in both places.
        b.todas = e.valorMax.isZero() || e.valor < e.valorMax || e.acessoDiretoria;
        b.faixa = e.acessoFaixa;
        break;
    case 1:
        b.diretoria = e.acessoDiretoria;
        b.rejeitado = b.voltaDep = true;
        b.faixa = e.acessoFaixa;
        break;
    case 2:
        b.voltaDep = b.baixa = b.cambio = true;
        break;
    case 3:
        b.baixa = true;
        break;
    case 6:
        b.voltaLib = b.cambio = true;
        break;
    case 7:
        b.baixa = b.voltaLib = true;
        break;
    // A status not listed above enables no button.
    default:
        break;
    }
    return b;
}

} // namespace lavrix::payables
