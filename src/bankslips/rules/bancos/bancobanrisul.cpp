#include "bankslips/rules/bancos/bancobanrisul.h"

#include "bankslips/rules/bancos/bancoregional.h"
#include "bankslips/rules/bancos/digitosbanco.h"
#include "core/routines/codigosfebraban.h"
#include "core/routines/texto.h"

namespace lavrix::bankslips {

// A namespace of its own: the library's unity batches share anonymous ones.
namespace banrisul {

class Banrisul final : public RegrasBancoRegional {
public:
    int numero() const override { return 41; }
    QString nome() const override { return QStringLiteral("Banrisul"); }
    int tamanhoNossoNumero(const Titulo&, const Cedente&) const override { return 8; }
    QString digitoNossoNumero(const QString& n, const Titulo&, const Cedente&) const override { return DigitosAsbace(n); }
    // Product "2" (slips printed by the firm), "1", agency (4), assignor
    // code (7), number (8), "40" and the double digit of those 23.
    QString campoLivre(const QString& n, const Titulo&, const Cedente& c) const override
    {
        const QString campo = QStringLiteral("21") + DigitosZeros(c.agencia, 4) + DigitosZeros(c.codigoCedente, 7) + n
                              + QStringLiteral("40");
        return campo + DigitosAsbace(campo);
    }
protected:
    QString nomeArquivoBanco() const override { return QStringLiteral("BANRISUL"); }
};

} // namespace banrisul

std::unique_ptr<RegrasBanco> RegrasBanrisul() { return std::make_unique<banrisul::Banrisul>(); }

} // namespace lavrix::bankslips
