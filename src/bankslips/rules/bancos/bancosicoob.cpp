#include "bankslips/rules/bancos/bancosicoob.h"

#include "bankslips/rules/arquivos/cobrancacnab240.h"
#include "bankslips/rules/arquivos/cobrancacnab400.h"
#include "core/routines/texto.h"

namespace lavrix::bankslips {

// A namespace of its own: the library's unity batches share anonymous ones.
namespace sicoob {

QString s(const char* t) { return QString::fromUtf8(t); }
using cnab400::zerosEsquerda;

QString cooperativa(const Cedente& c) { return zerosEsquerda(core::ApenasNumeros(c.agencia), 4); }
QString cliente(const Cedente& c) { return core::ApenasNumeros(c.codigoCedente); }
QString modalidade(const Cedente& c)
{
    const QString m = core::ApenasNumeros(c.modalidade);
    return m.isEmpty() ? QStringLiteral("01") : zerosEsquerda(m, 2);
}
QString carteira(const Titulo& t, const Cedente& c)
{
    const QString w = core::ApenasNumeros(t.carteira.trimmed().isEmpty() ? c.carteira : t.carteira);
    return w.isEmpty() ? QStringLiteral("1") : w.right(1);
}
int parcela(const Titulo& t) { return t.parcela > 0 ? t.parcela : 1; }

// The weights 3, 1, 9, 7 from the left over cooperative (4), client code
// (10) and the number (7); 0 for a remainder of 0 or 1, else 11 - remainder.
QString digito(const QString& n, const Cedente& c)
{
    const QString base = cooperativa(c) + zerosEsquerda(cliente(c), 10) + n;
    static const int pesos[] = {3, 1, 9, 7};
    int soma = 0;
    for (qsizetype i = 0; i < base.size(); ++i) soma += base[i].digitValue() * pesos[i % 4];
    const int r = soma % 11;
    return QString::number(r <= 1 ? 0 : 11 - r);
}

// The bank's CNAB 240: cooperative and account where FEBRABAN puts them,
// the nosso-número field of the number with its digit (10), installment
// (2), modality (2), form kind "4" (A4 sheet) and blanks.
class Cnab240Sicoob final : public VarianteCnab240 {
public:
    QString versaoArquivo() const override { return QStringLiteral("081"); }
    QString versaoLote() const override { return QStringLiteral("040"); }
    QString nomeBanco(const RegrasBanco&) const override { return QStringLiteral("SICOOB"); }
    QString campoNossoNumero(const RegrasBanco&, const QString& n, const Titulo& t, const Cedente& c) const override
    {
        return zerosEsquerda(n + digito(n, c), 10) + QString::number(parcela(t)).rightJustified(2, QLatin1Char('0'))
               + modalidade(c) + QStringLiteral("4") + QString(5, QLatin1Char(' '));
    }
    QString nossoNumeroDoCampo(const RegrasBanco&, const QString& campo, const Retorno&) const override
    {
        return cnab400::semZerosEsquerda(campo.left(9));
    }
};

class Sicoob final : public RegrasBanco {
public:
    int numero() const override { return 756; }
    QString nome() const override { return QStringLiteral("Sicoob"); }
    int tamanhoNossoNumero(const Titulo&, const Cedente&) const override { return 7; }
    QString digitoNossoNumero(const QString& n, const Titulo&, const Cedente& c) const override { return digito(n, c); }
    QString nossoNumeroImpresso(const QString& n, const Titulo&, const Cedente& c) const override
    {
        return n + QLatin1Char('-') + digito(n, c);
    }
    QString normalizaCarteira(const QString& w) const override
    {
        const QString d = core::ApenasNumeros(w);
        return d.isEmpty() ? QStringLiteral("1") : d.right(1);
    }
    QString codigoEspecie(const QString& especie) const override { return CodigoEspecieCnab240(especie); }
    QString campoLivre(const QString& n, const Titulo& t, const Cedente& c) const override
    {
        return carteira(t, c) + cooperativa(c) + modalidade(c) + zerosEsquerda(cliente(c), 7) + n + digito(n, c)
               + QString::number(parcela(t)).rightJustified(3, QLatin1Char('0'));
    }
    QString agenciaCodigoCedente(const Cedente& c) const override { return cooperativa(c) + QLatin1Char('/') + cliente(c); }
    QList<LayoutArquivo> layouts() const override { return {LayoutArquivo::Cnab240}; }
    std::unique_ptr<RemessaBanco> remessa(LayoutArquivo l) const override
    {
        if (l != LayoutArquivo::Cnab240) return nullptr;
        return std::make_unique<RemessaCnab240>(*this, std::make_shared<Cnab240Sicoob>());
    }
    std::unique_ptr<RetornoBanco> retorno(LayoutArquivo l) const override
    {
        if (l != LayoutArquivo::Cnab240) return nullptr;
        return std::make_unique<RetornoCnab240>(*this, std::make_shared<Cnab240Sicoob>());
    }
};

} // namespace sicoob

std::unique_ptr<RegrasBanco> RegrasSicoob() { return std::make_unique<sicoob::Sicoob>(); }

} // namespace lavrix::bankslips
