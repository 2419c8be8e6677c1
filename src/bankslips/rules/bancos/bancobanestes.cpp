#include "bankslips/rules/bancos/bancobanestes.h"

#include "bankslips/rules/bancos/bancoregional.h"
#include "bankslips/rules/bancos/digitosbanco.h"
#include "core/routines/codigosfebraban.h"
#include "core/routines/texto.h"

namespace lavrix::bankslips {

// A namespace of its own: the library's unity batches share anonymous ones.
namespace banestes {

class Banestes final : public RegrasBancoRegional {
public:
    int numero() const override { return 21; }
    QString nome() const override { return QStringLiteral("Banestes"); }
    int tamanhoNossoNumero(const Titulo&, const Cedente&) const override { return 8; }
    QString digitoNossoNumero(const QString& n, const Titulo&, const Cedente&) const override
    {
        const QString primeiro = QString::number(DigitoModulo11Pesos(n, 9));
        return primeiro + QString::number(DigitoModulo11Pesos(n + primeiro, 10));
    }
    // Number (8), account (11), kind "4" registered ("2" without), "021",
    // and the ASBACE double digit of those 23.
    QString campoLivre(const QString& n, const Titulo&, const Cedente& c) const override
    {
        const QString chave = n + DigitosZeros(c.conta + c.digitoConta.trimmed(), 11)
                              + (c.carteiraRegistrada ? QStringLiteral("4") : QStringLiteral("2")) + QStringLiteral("021");
        return chave + DigitosAsbace(chave);
    }
protected:
    QString nomeArquivoBanco() const override { return QStringLiteral("BANESTES"); }
};

} // namespace banestes

std::unique_ptr<RegrasBanco> RegrasBanestes() { return std::make_unique<banestes::Banestes>(); }

} // namespace lavrix::bankslips
