#include "bankslips/rules/bancos/bancodonordeste.h"

#include "bankslips/rules/bancos/bancoregional.h"
#include "bankslips/rules/bancos/digitosbanco.h"
#include "core/routines/codigosfebraban.h"
#include "core/routines/texto.h"

namespace lavrix::bankslips {

// A namespace of its own: the library's unity batches share anonymous ones.
namespace nordeste {

class BancoDoNordeste final : public RegrasBancoRegional {
public:
    int numero() const override { return 4; }
    QString nome() const override { return QStringLiteral("Banco do Nordeste"); }
    int tamanhoNossoNumero(const Titulo&, const Cedente&) const override { return 7; }
    QString digitoNossoNumero(const QString& n, const Titulo&, const Cedente&) const override
    {
        return QString::number(DigitoModulo11Pesos(n, 8));
    }
    QString normalizaCarteira(const QString& carteira) const override
    {
        const QString w = DigitosZeros(carteira, 2);
        return w == QLatin1String("00") ? QStringLiteral("21") : w;
    }
    // Agency (4), account (7) and its digit, number and digit, wallet (2), "000".
    QString campoLivre(const QString& n, const Titulo& t, const Cedente& c) const override
    {
        const QString w = CarteiraTitulo(t, c, 2);
        return DigitosZeros(c.agencia, 4) + DigitosZeros(c.conta, 7) + DigitosZeros(c.digitoConta, 1) + n
               + digitoNossoNumero(n, t, c) + (w == QLatin1String("00") ? QStringLiteral("21") : w) + QStringLiteral("000");
    }
protected:
    QString nomeArquivoBanco() const override { return QStringLiteral("BANCO DO NORDESTE"); }
};

} // namespace nordeste

std::unique_ptr<RegrasBanco> RegrasBancoDoNordeste() { return std::make_unique<nordeste::BancoDoNordeste>(); }

} // namespace lavrix::bankslips
