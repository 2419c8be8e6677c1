#include "bankslips/rules/bancos/bancomercantil.h"

#include "bankslips/rules/bancos/bancoregional.h"
#include "bankslips/rules/bancos/digitosbanco.h"
#include "core/routines/codigosfebraban.h"
#include "core/routines/texto.h"

namespace lavrix::bankslips {

// A namespace of its own: the library's unity batches share anonymous ones.
namespace mercantil {

class Mercantil final : public RegrasBancoRegional {
public:
    int numero() const override { return 389; }
    QString nome() const override { return QStringLiteral("Banco Mercantil"); }
    int tamanhoNossoNumero(const Titulo&, const Cedente&) const override { return 10; }
    QString digitoNossoNumero(const QString& n, const Titulo&, const Cedente& c) const override
    {
        return QString::number(core::DigitoModulo11(DigitosZeros(c.agencia, 4) + n));
    }
    // Agency (4), number and digit (11), contract (9), "2" without discount
    // ("0" with one).
    QString campoLivre(const QString& n, const Titulo& t, const Cedente& c) const override
    {
        return DigitosZeros(c.agencia, 4) + n + digitoNossoNumero(n, t, c) + DigitosZeros(c.codigoCedente, 9)
               + (t.valorDesconto > Currency() ? QStringLiteral("0") : QStringLiteral("2"));
    }
protected:
    QString nomeArquivoBanco() const override { return QStringLiteral("BANCO MERCANTIL"); }
};

} // namespace mercantil

std::unique_ptr<RegrasBanco> RegrasMercantil() { return std::make_unique<mercantil::Mercantil>(); }

} // namespace lavrix::bankslips
