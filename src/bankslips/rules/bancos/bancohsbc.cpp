#include "bankslips/rules/bancos/bancohsbc.h"

#include "bankslips/rules/bancos/bancoregional.h"
#include "bankslips/rules/bancos/digitosbanco.h"
#include "core/routines/codigosfebraban.h"
#include "core/routines/texto.h"

namespace lavrix::bankslips {

// A namespace of its own: the library's unity batches share anonymous ones.
namespace hsbc {

class Hsbc final : public RegrasBancoRegional {
public:
    int numero() const override { return 399; }
    QString nome() const override { return QStringLiteral("HSBC"); }
    int tamanhoNossoNumero(const Titulo&, const Cedente&) const override { return 10; }
    QString digitoNossoNumero(const QString& n, const Titulo&, const Cedente&) const override
    {
        return QString::number(DigitoModulo11Pesos(n, 7));
    }
    // Number and digit (11), agency (4), account (7), wallet "00", "1".
    QString campoLivre(const QString& n, const Titulo& t, const Cedente& c) const override
    {
        return n + digitoNossoNumero(n, t, c) + DigitosZeros(c.agencia, 4) + DigitosZeros(c.conta, 7)
               + QStringLiteral("001");
    }
protected:
    QString nomeArquivoBanco() const override { return QStringLiteral("HSBC"); }
};

} // namespace hsbc

std::unique_ptr<RegrasBanco> RegrasHsbc() { return std::make_unique<hsbc::Hsbc>(); }

} // namespace lavrix::bankslips
