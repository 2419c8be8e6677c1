#include "bankslips/rules/bancos/bancobrb.h"

#include "bankslips/rules/bancos/bancoregional.h"
#include "bankslips/rules/bancos/digitosbanco.h"
#include "core/routines/codigosfebraban.h"
#include "core/routines/texto.h"

namespace lavrix::bankslips {

// A namespace of its own: the library's unity batches share anonymous ones.
namespace brb {

class Brb final : public RegrasBancoRegional {
public:
    int numero() const override { return 70; }
    QString nome() const override { return QStringLiteral("BRB"); }
    int tamanhoNossoNumero(const Titulo&, const Cedente&) const override { return 6; }
    // The double digit of the whole key.
    QString digitoNossoNumero(const QString& n, const Titulo& t, const Cedente& c) const override
    {
        return DigitosAsbace(chave(n, t, c));
    }
    // Wallet, sequence, "070" and the digits.
    QString nossoNumeroImpresso(const QString& n, const Titulo& t, const Cedente& c) const override
    {
        return carteira(t, c) + n + QStringLiteral("070") + digitoNossoNumero(n, t, c);
    }
    QString campoLivre(const QString& n, const Titulo& t, const Cedente& c) const override
    {
        return chave(n, t, c) + digitoNossoNumero(n, t, c);
    }

private:
    // "1" without registration, "2" registered.
    static QString carteira(const Titulo& t, const Cedente& c)
    {
        const QString w = CarteiraTitulo(t, c, 1).right(1);
        return w == QLatin1String("0") ? (c.carteiraRegistrada ? QStringLiteral("2") : QStringLiteral("1")) : w;
    }
    static QString chave(const QString& n, const Titulo& t, const Cedente& c)
    {
        return QStringLiteral("000") + DigitosZeros(c.agencia, 3).right(3) + DigitosZeros(c.conta, 7) + carteira(t, c) + n
               + QStringLiteral("070");
    }
protected:
    QString nomeArquivoBanco() const override { return QStringLiteral("BRB - BANCO DE BRASILIA"); }
};

} // namespace brb

std::unique_ptr<RegrasBanco> RegrasBrb() { return std::make_unique<brb::Brb>(); }

} // namespace lavrix::bankslips
