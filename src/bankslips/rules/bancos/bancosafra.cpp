#include "bankslips/rules/bancos/bancosafra.h"

#include "bankslips/rules/bancos/bancoregional.h"
#include "bankslips/rules/bancos/digitosbanco.h"
#include "core/routines/codigosfebraban.h"
#include "core/routines/texto.h"

namespace lavrix::bankslips {

// A namespace of its own: the library's unity batches share anonymous ones.
namespace safra {

class Safra final : public RegrasBancoRegional {
public:
    int numero() const override { return 422; }
    QString nome() const override { return QStringLiteral("Banco Safra"); }
    int tamanhoNossoNumero(const Titulo&, const Cedente&) const override { return 8; }
    QString digitoNossoNumero(const QString& n, const Titulo&, const Cedente&) const override
    {
        return QString::number(core::DigitoModulo11(n));
    }
    // "7", agency and digit (5), account and digit (9), number and digit
    // (9), "2" registered.
    QString campoLivre(const QString& n, const Titulo& t, const Cedente& c) const override
    {
        return QStringLiteral("7") + DigitosZeros(c.agencia + c.digitoAgencia.trimmed(), 5)
               + DigitosZeros(c.conta + c.digitoConta.trimmed(), 9) + n + digitoNossoNumero(n, t, c) + QStringLiteral("2");
    }
protected:
    QString nomeArquivoBanco() const override { return QStringLiteral("BANCO SAFRA"); }
};

} // namespace safra

std::unique_ptr<RegrasBanco> RegrasSafra() { return std::make_unique<safra::Safra>(); }

} // namespace lavrix::bankslips
