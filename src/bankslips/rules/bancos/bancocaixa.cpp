#include "bankslips/rules/bancos/bancocaixa.h"

#include "bankslips/rules/arquivos/cobrancacnab240.h"
#include "bankslips/rules/arquivos/cobrancacnab400.h"
#include "core/routines/codigosfebraban.h"
#include "core/routines/texto.h"

namespace lavrix::bankslips {

// A namespace of its own: the library's unity batches share anonymous ones.
namespace caixa {

QString s(const char* t) { return QString::fromUtf8(t); }
using cnab400::zerosEsquerda;

QString codigo6(const Cedente& c) { return zerosEsquerda(core::ApenasNumeros(c.codigoCedente), 6); }
// Modulo 11 of weights 2 to 9: 11 - remainder, 0 when that passes 9.
QString dv(const QString& n) { return QString::number(core::DigitoModulo11(n)); }
// The 17 digits: modality, issuer "4" and the sequence.
QString nosso17(const QString& n, const Cedente& c)
{
    return (c.carteiraRegistrada ? QStringLiteral("1") : QStringLiteral("2")) + QStringLiteral("4") + n;
}

// The bank's CNAB 240: the assignor code (6) where FEBRABAN puts the agreement
// and account, the nosso número's 17 digits after three zeros.
class Cnab240Caixa final : public VarianteCnab240 {
public:
    QString versaoArquivo() const override { return QStringLiteral("101"); }
    QString versaoLote() const override { return QStringLiteral("060"); }
    QString nomeBanco(const RegrasBanco&) const override { return QStringLiteral("CAIXA ECONOMICA FEDERAL"); }
    // Zeros (20), agency (5) and digit, assignor code (6), zeros (8).
    void identificacaoCedente(RegistroFixo& r, int p, const Cedente& c) const override
    {
        r.zeros(p, 20);
        contaCedente(r, p + 20, c);
    }
    void leIdentificacaoCedente(const LeituraRegistro& l, int p, Retorno& r) const override
    {
        r.agencia = l.texto(p + 20, 5);
        r.digitoAgencia = l.texto(p + 25, 1);
        r.codigoCedente = l.texto(p + 26, 6);
    }
    void contaCedente(RegistroFixo& r, int p, const Cedente& c) const override
    {
        r.numerico(p, 5, s("Agência"), core::ApenasNumeros(c.agencia))
            .chave(p + 5, 1, s("Dígito da agência"), c.digitoAgencia.trimmed())
            .numerico(p + 6, 6, s("Código do beneficiário"), core::ApenasNumeros(c.codigoCedente))
            .zeros(p + 12, 8);
    }
    QString campoNossoNumero(const RegrasBanco&, const QString& n, const Titulo&, const Cedente& c) const override
    {
        return QStringLiteral("000") + nosso17(n, c);
    }
    QString nossoNumeroDoCampo(const RegrasBanco&, const QString& campo, const Retorno&) const override
    {
        return cnab400::semZerosEsquerda(campo.mid(5, 15));
    }
};

class Caixa final : public RegrasBanco {
public:
    int numero() const override { return 104; }
    QString nome() const override { return QStringLiteral("Caixa Econômica Federal"); }
    int tamanhoNossoNumero(const Titulo&, const Cedente&) const override { return 15; }
    QString digitoNossoNumero(const QString& n, const Titulo&, const Cedente& c) const override
    {
        return dv(nosso17(n, c));
    }
    // "14" and the sequence, "-" and the digit.
    QString nossoNumeroImpresso(const QString& n, const Titulo& t, const Cedente& c) const override
    {
        return nosso17(n, c) + QLatin1Char('-') + digitoNossoNumero(n, t, c);
    }
    QString normalizaCarteira(const QString& carteira) const override
    {
        const QString c = carteira.trimmed().toUpper();
        return c.isEmpty() ? QStringLiteral("RG") : c;
    }
    QString codigoEspecie(const QString& especie) const override { return CodigoEspecieCnab240(especie); }
    // Assignor code (6) and its digit, number 3-5, modality, number 6-8,
    // issuer, number 9-17, and the digit of those 24.
    QString campoLivre(const QString& n, const Titulo&, const Cedente& c) const override
    {
        const QString nn = nosso17(n, c);
        const QString campo = codigo6(c) + dv(codigo6(c)) + nn.mid(2, 3) + nn.mid(0, 1) + nn.mid(5, 3) + nn.mid(1, 1)
                              + nn.mid(8, 9);
        return campo + dv(campo);
    }
    QString agenciaCodigoCedente(const Cedente& c) const override
    {
        return zerosEsquerda(core::ApenasNumeros(c.agencia), 4) + QLatin1Char('/') + codigo6(c) + QLatin1Char('-')
               + dv(codigo6(c));
    }
    QList<LayoutArquivo> layouts() const override { return {LayoutArquivo::Cnab240}; }
    std::unique_ptr<RemessaBanco> remessa(LayoutArquivo l) const override
    {
        if (l != LayoutArquivo::Cnab240) return nullptr;
        return std::make_unique<RemessaCnab240>(*this, std::make_shared<Cnab240Caixa>());
    }
    std::unique_ptr<RetornoBanco> retorno(LayoutArquivo l) const override
    {
        if (l != LayoutArquivo::Cnab240) return nullptr;
        return std::make_unique<RetornoCnab240>(*this, std::make_shared<Cnab240Caixa>());
    }
};

} // namespace caixa

std::unique_ptr<RegrasBanco> RegrasCaixa() { return std::make_unique<caixa::Caixa>(); }

} // namespace lavrix::bankslips
