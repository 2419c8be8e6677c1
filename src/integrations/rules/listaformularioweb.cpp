/*
 * Holds the column layouts of the standard correspondent forms and computes the values the list
 * shows beside them. A form id leads through colunasFixasFormulario() to its columns, and
 * decodificaResposta() then turns each stored answer into text. The acceptance columns build on
 * one another: aceitoDentroDoPrazo() calls tempoDeAceite(), which calls horasCruzadas(). Null
 * database values are tested before conversion, because a null QVariant converts to 0 and 0 is a
 * real code here.
 */
#include "integrations/rules/listaformularioweb.h"

#include <QHash>

namespace lavrix::integrations {

namespace {

QString lfwU8(const char* t) { return QString::fromUtf8(t); }

using Codigos = QList<std::pair<QString, QString>>;

// Returns a new list on each call, so a caller can append a code of its own without changing the
// other yes/no columns.
Codigos lfwSimNao() { return {{QStringLiteral("S"), QStringLiteral("Sim")}, {QStringLiteral("N"), lfwU8("Não")}}; }

ColunaRespostaFixa lfwSN(const char* coluna, const char* titulo) { return {QString::fromLatin1(coluna), lfwU8(titulo), lfwSimNao(), false}; }
// Differs from lfwValor() only in setting textoLongo; both leave the code list empty, so the
// answer is shown as stored.
ColunaRespostaFixa lfwTexto(const char* coluna, const char* titulo) { return {QString::fromLatin1(coluna), lfwU8(titulo), {}, true}; }
ColunaRespostaFixa lfwValor(const char* coluna, const char* titulo) { return {QString::fromLatin1(coluna), lfwU8(titulo), {}, false}; }
ColunaRespostaFixa lfwCod(const char* coluna, const char* titulo, Codigos c) { return {QString::fromLatin1(coluna), lfwU8(titulo), std::move(c), false}; }

const QHash<QString, QList<ColunaRespostaFixa>>& lfwConjuntos()
{
    // The lambda fills the hash once, on first use, and nothing changes it afterwards.
    // colunasFixasFormulario() hands out pointers into it, so it has to stay unmodified for them
    // to remain valid.
    static const QHash<QString, QList<ColunaRespostaFixa>> c = [] {
        QHash<QString, QList<ColunaRespostaFixa>> m;
        m.insert(QStringLiteral("alvaraCorrespondente"),
                 {lfwSN("alvaraRetiradoAutos", "Alvará retirado dos autos?"),
                  lfwSN("viaOriginalEnviada", "Via original encaminhada?"),
                  lfwValor("dataRetiradoAutos", "Data da retirada do alvará"),
                  lfwTexto("justAlvaraNRetirado", "Justif. alvará não retirado"),
                  lfwSN("alvaraLevadoBanco", "Alvará levantado junto banco?"),
                  lfwValor("vlrLevantadoBanco", "Valor levantado R$"),
                  lfwTexto("contaLevantamento", "Conta bancária"),
                  lfwTexto("justAlvaraNLevantado", "Justif. alvará não levantado"),
                  lfwSN("despReembolsaveis", "Despesas reembolsáveis?"),
                  lfwTexto("obsRelevantes", "Observações relevantes")});
        m.insert(QStringLiteral("audienciaCorrespondente"),
                 {lfwSN("comparecimentoAudiencia", "Houve Comp. na audiência?"),
                  lfwSN("audienciaRealizada", "Audiência realizada?"),
                  lfwCod("tipoComparecimento", "Tipo de comparecimento",
                         {{QStringLiteral("SA"), QStringLiteral("Advogado")},
                          {QStringLiteral("AP"), QStringLiteral("Advogado + Preposto")},
                          {QStringLiteral("SP"), QStringLiteral("Somente Preposto")}}),
                  lfwCod("orientacaoAcordo", "Orientações Realização do acordo",
                         lfwSimNao() << std::pair{QStringLiteral("PC"), QStringLiteral("Proposta Condicionada")}),
                  lfwSN("acordoRealizado", "Acordo realizado"),
                  lfwValor("valorDanoMoral", "Valor dano moral"),
                  lfwValor("valorDanoMaterial", "Valor dano material"),
                  lfwSN("devolucaoProduto", "Devolução de produtos?"),
                  lfwSN("reparo", "Reparo?"),
                  lfwSN("trocaProduto", "Troca de Produto?"),
                  lfwTexto("justificativaNAcordo", "Justificativa do não acordo"),
                  lfwCod("tipoProcesso", "Processo",
                         {{QStringLiteral("FIS"), lfwU8("Físico")}, {QStringLiteral("DIG"), QStringLiteral("Digital")}}),
                  lfwSN("temAdvHabilitado", "Advogado habilitado?"),
                  lfwTexto("advHabilitado", "Qual advogado foi habilitado?"),
                  lfwTexto("obsRelevantes", "Observações relevantes"),
                  lfwSN("despReembolsaveis", "Despesas reembolsáveis"),
                  lfwTexto("justNCompAudiencia", "Justificativa não comparecimento")});
        m.insert(QStringLiteral("diligenciaCorrespondente"),
                 {lfwCod("cumprimento", "Cumprimento",
                         {{QStringLiteral("DC"), lfwU8("Diligência Cumprida")},
                          {QStringLiteral("PC"), QStringLiteral("Parcialmente Cumprida")},
                          {QStringLiteral("NC"), lfwU8("Não Cumprida")}}),
                  lfwSN("docLegivel", "Documento legível?"),
                  lfwSN("despReembolsaveis", "Despesas reembolsáveis?"),
                  lfwTexto("obsRelevantes", "Observações relevantes"),
                  lfwTexto("motivoCumprimentoParcial", "Motivo Cumprimento Parcial"),
                  lfwTexto("justificativaNCumprimento", "Justificativa não cumprimento")});
        m.insert(QStringLiteral("protocoloCorrespondente"),
                 {lfwSN("protocoloRealizado", "Protocolo Realizado?"), lfwValor("dataProtocolo", "Data protocolo"),
                  lfwSN("despReembolsaveis", "Despesas reembolsáveis"),
                  lfwTexto("obsRelevantes", "Observações relevantes"),
                  lfwTexto("justificativaNProtocolo", "Justificativa")});
        return m;
    }();
    return c;
}

// Without the null test, a deadline with no answer yet would convert to 0 and count as accepted.
bool lfwAceito(const QVariant& status) { return !status.isNull() && status.isValid() && status.toInt() == 0; }

} // namespace

// The id is matched with case. The pointer belongs to the static table: callers must not delete
// it, and must test it for nullptr before use.
const QList<ColunaRespostaFixa>* colunasFixasFormulario(const QString& formularioId)
{
    const auto& c = lfwConjuntos();
    const auto it = c.constFind(formularioId);
    return it == c.constEnd() ? nullptr : &it.value();
}

// The code must match exactly: for a yes/no column "S" gives "Sim", while "s" or "S " gives an
// empty text.
QString decodificaResposta(const ColunaRespostaFixa& coluna, const QString& valor)
{
    if (coluna.codigos.isEmpty()) return valor;
    for (const auto& [codigo, texto] : coluna.codigos)
        if (codigo == valor) return texto;
    return {};
}

// Minutes are ignored and only the clock hours count, so 10:00 to 10:59 gives 0. Across midnight,
// 23:50 to 00:10 the next day gives 1 * 24 + 0 - 23 = 1. Both moments must be valid, which
// tempoDeAceite() checks before calling.
int horasCruzadas(const QDateTime& de, const QDateTime& ate)
{
    const qint64 dias = ate.date().toJulianDay() - de.date().toJulianDay();
    return int(dias * 24 + ate.time().hour() - de.time().hour());
}

QString diligenciaAceita(const QVariant& statusCorrespondente)
{
    // Must come before the switch, where a null status would become case 0 and show "Sim".
    if (!statusCorrespondente.isValid() || statusCorrespondente.isNull()) return {};
    switch (statusCorrespondente.toInt()) {
    case 0: return QStringLiteral("Sim");
    case 1: return lfwU8("Não");
    default: return {};
    }
}

// The empty QVariant means there is no count, which differs from a valid 0 for an acceptance
// within the same clock hour. aceitoDentroDoPrazo() tells them apart with isValid().
QVariant tempoDeAceite(const QVariant& statusCorrespondente, const QDateTime& dataPrazo, const QDateTime& aceite)
{
    if (!lfwAceito(statusCorrespondente) || !aceite.isValid() || !dataPrazo.isValid()) return {};
    return horasCruzadas(dataPrazo, aceite);
}

QString aceitoDentroDoPrazo(const QVariant& statusCorrespondente, const QDateTime& dataPrazo, const QDateTime& aceite,
                            const QVariant& janelaHoras)
{
    const QVariant horas = tempoDeAceite(statusCorrespondente, dataPrazo, aceite);
    if (!horas.isValid()) return {};
    // Only a missing window becomes 4; a stored 0 stays 0. With no window, a deadline at 08:30
    // accepted at 12:59 counts 4 and gives "Sim", while 13:00 counts 5 and gives "Não". A negative
    // count, from an acceptance before the deadline date, also gives "Sim".
    const int janela = janelaHoras.isValid() && !janelaHoras.isNull() ? janelaHoras.toInt() : 4;
    return horas.toInt() <= janela ? QStringLiteral("Sim") : lfwU8("Não");
}

QString textoPolo(const QVariant& polo)
{
    // A null side would otherwise convert to 0 and show as "Autor".
    if (!polo.isValid() || polo.isNull()) return {};
    switch (polo.toInt()) {
    case 0: return QStringLiteral("Autor");
    case 1: return lfwU8("Réu");
    case 2: return QStringLiteral("Parte Interessada");
    case 3: return lfwU8("Autor/Réu");
    default: return {};
    }
}

// Unlike the other texts here, this one is not empty for a null value: whatever is not 1 reads as
// a physical case.
QString textoProcessoDigital(const QVariant& prcDigital)
{
    return prcDigital.isValid() && !prcDigital.isNull() && prcDigital.toInt() == 1 ? QStringLiteral("Processo digital")
                                                                                    : lfwU8("Processo Físico");
}

// Columns depend on the form, so the same form searched again keeps the grid's present ones. The
// first search needs its own flag because the two ids may already be equal then, for instance both
// empty.
bool refazColunasLista(bool primeiraPesquisa, const QString& formularioAnterior, const QString& formularioAtual)
{
    return primeiraPesquisa || formularioAnterior != formularioAtual;
}

QString textoListaSemPeriodo()
{
    return lfwU8("Não foi especificado nenhum período. \r\nTem certeza que deseja continuar?  Pode ser que o processo "
                 "seja demorado.");
}

QString textoListaCodMovObrigatorio() { return lfwU8("O campo código da movimentação é de preenchimento obrigatório."); }

} // namespace lavrix::integrations
