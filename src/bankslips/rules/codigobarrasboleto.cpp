#include "bankslips/rules/codigobarrasboleto.h"

#include "core/routines/codigosfebraban.h"
#include "core/routines/texto.h"

namespace lavrix::bankslips {

Currency ValorMaximoCodigoBarras() { return Currency::fromRaw(Q_INT64_C(9999999999) * (Currency::Scale / 100)); }

QString NossoNumeroDoContador(const QString& contador, int tamanho)
{
    const QString t = contador.trimmed();
    return tamanho > 0 && t.size() > tamanho ? t.right(tamanho) : t;
}

Resultado<QString> NossoNumeroBanco(const RegrasBanco& regras, const Titulo& titulo, const Cedente& cedente)
{
    const int n = regras.tamanhoNossoNumero(titulo, cedente);
    const QString numero = titulo.nossoNumero.trimmed();
    if (numero.size() > n)
        return Resultado<QString>::falha(QStringLiteral("Tamanho Máximo do Nosso Número é: ") + QString::number(n));
    return numero.rightJustified(n, regras.preenchimentoNossoNumero());
}

Resultado<CodigoBarrasBoleto> MontaCodigoBarras(const RegrasBanco& regras, const Titulo& titulo,
                                                const Cedente& cedente)
{
    using R = Resultado<CodigoBarrasBoleto>;
    const Resultado<QString> numero = NossoNumeroBanco(regras, titulo, cedente);
    if (!numero) return R::falha(numero.erro());

    const Currency valor = titulo.valorDocumento.rounded(2);
    if (valor < Currency())
        return R::falha(QStringLiteral("O valor do boleto não pode ser negativo: ") + valor.toBr(2) + QLatin1Char('.'));
    if (valor > ValorMaximoCodigoBarras())
        return R::falha(QStringLiteral("O valor do boleto (") + valor.toBr(2)
                        + QStringLiteral(") passa do máximo do código de barras: ") + ValorMaximoCodigoBarras().toBr(2)
                        + QLatin1Char('.'));

    CodigoBarrasBoleto c;
    c.nossoNumero = *numero;
    c.nossoNumeroImpresso = regras.nossoNumeroImpresso(c.nossoNumero, titulo, cedente);
    c.campoLivre = regras.campoLivre(c.nossoNumero, titulo, cedente);
    if (c.campoLivre.size() != 25 || core::ContemNaoDigito(c.campoLivre))
        return R::falha(QStringLiteral("O campo livre do código de barras do banco ") + regras.numeroTexto()
                        + QStringLiteral(" não tem 25 dígitos: ") + c.campoLivre);

    const qint64 centavos = valor.raw() / (Currency::Scale / 100);
    const QString semDigito = regras.numeroTexto() + QLatin1Char('9')
                              + QString::number(core::FatorVencimento(titulo.vencimento)).rightJustified(4, QLatin1Char('0'))
                              + QString::number(centavos).rightJustified(10, QLatin1Char('0')) + c.campoLivre;
    c.codigoBarras = semDigito.left(4) + QString::number(core::DigitoGeralCodigoBarras(semDigito)) + semDigito.mid(4);
    c.linhaDigitavel = core::ConverteCodigoBarrasLinhaDigitavel(c.codigoBarras);
    return c;
}

} // namespace lavrix::bankslips
