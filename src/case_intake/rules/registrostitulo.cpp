/*
 * Builds each line of the title export as one string of fixed-width fields joined in order.
 * AddChar does the sizing for texts, and DevolveValor and DevolveNumero pass their digits through
 * it, so a field keeps its width whatever it holds. processoJ and ajuizamentoJ give both J records
 * the same blocks at the same positions. No builder checks its total, so the widths must be kept
 * adding up to kTamanhoRegistroTitulo by hand: a field made wider needs its blanks made narrower.
 */
#include "case_intake/rules/registrostitulo.h"

namespace lavrix::case_intake {

QString AddChar(const QString& texto, int largura, QChar preenche, bool direita)
{
    QString t = texto;
    // Line breaks go before the text is measured, as one left inside would split the record:
    // "a\r\nb" becomes "a b".
    t.remove(QLatin1Char('\r'));
    t.replace(QLatin1Char('\n'), QLatin1Char(' '));
    if (t.size() >= largura) return t.left(largura);
    return direita ? t.rightJustified(largura, preenche) : t.leftJustified(largura, preenche);
}

QString DevolveData(const QDate& data)
{
    return data.isValid() ? data.toString(QStringLiteral("ddMMyyyy")) : QString(8, QLatin1Char(' '));
}

QString DevolveValor(const std::optional<Currency>& valor, int largura)
{
    if (!valor) return QString(largura, QLatin1Char('0'));
    // Raw holds four decimals: rounded to two, the cents are raw / 100.
    std::int64_t centavos = valor->rounded(2).raw() / (Currency::Scale / 100);
    // The field has no place for a sign: 1234.56 and -1234.56 both give 123456, or 000000123456 in
    // a width of 12.
    if (centavos < 0) centavos = -centavos;
    return AddChar(QString::number(centavos), largura, QLatin1Char('0'), true);
}

// The sign is dropped and the number right-aligned: 42 in a width of 6 gives 000042.
QString DevolveNumero(qint64 numero, int largura)
{
    return AddChar(QString::number(numero < 0 ? -numero : numero), largura, QLatin1Char('0'), true);
}

namespace {

QString brancosTitulo(int n) { return QString(n, QLatin1Char(' ')); }

// Positions 2 to 309, shared by the title and the movement records.
QString processoJ(const ProcessoTitulo& p)
{
    return AddChar(p.numeroProcesso, 50) + AddChar(p.outraParte, 50) + AddChar(p.vara, 50) + AddChar(p.comarca, 50) +
           AddChar(p.tipoAcao, 100) + DevolveData(p.dataDistribuicao);
}

// Positions 418 to 449.
QString ajuizamentoJ(const ProcessoTitulo& p)
{
    return AddChar(p.situacaoAjuizamento, 2) + DevolveData(p.dataSaida) + DevolveValor(p.valorFinal, 12) +
           DevolveNumero(p.nrDevedor, 10);
}

} // namespace

QString RegistroCabecalhoTitulos(const CabecalhoTitulos& c)
{
    return QStringLiteral("A2") + AddChar(c.convenio, 30) + AddChar(c.empresa.sigla, 7) + AddChar(c.empresa.nome, 40) +
           DevolveNumero(c.prestador.codigo, 3) + AddChar(c.prestador.nome, 40) + DevolveData(c.geracao) +
           DevolveNumero(c.controle, 6) + brancosTitulo(358) + DevolveNumero(1, 6);
}

// 1 + 308 + 108 + 32 + 10 + 3 + 18 + 14 + 6 = 500; the 108 blanks stand where the movement record
// has its date, description and type.
QString RegistroTituloJ(const TituloExportacao& t, int numero)
{
    return QStringLiteral("J") + processoJ(t.processo) + brancosTitulo(108) + ajuizamentoJ(t.processo) +
           DevolveNumero(t.nrUC, 10) + AddChar(t.origemFatura, 3) + AddChar(t.nrFatura, 18, QLatin1Char('0')) +
           brancosTitulo(14) + DevolveNumero(numero, 6);
}

QString RegistroMovimentoJ(const ProcessoTitulo& p, const MovimentoExportacao& m, int numero)
{
    return QStringLiteral("J") + processoJ(p) + DevolveData(m.data) + AddChar(m.descricao, 50) + AddChar(m.tipo, 50) +
           ajuizamentoJ(p) + brancosTitulo(45) + DevolveNumero(numero, 6);
}

QString RegistroAdministrativoK(const TituloAdministrativo& t, int numero)
{
    // N for the administrative code alone; any other code gives S.
    const QString judicial = t.ajuizamento == QLatin1String(kAjuizamentoAdministrativo) ? QStringLiteral("N") : QStringLiteral("S");
    return QStringLiteral("K") + AddChar(t.nrFatura, 18) + judicial + brancosTitulo(474) + DevolveNumero(numero, 6);
}

QString RegistroTrailerZ(int numero)
{
    return QStringLiteral("Z") + DevolveNumero(numero, 6) + QString(34, QLatin1Char('0')) + brancosTitulo(453) +
           DevolveNumero(numero, 6);
}

} // namespace lavrix::case_intake
