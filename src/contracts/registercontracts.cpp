#include "contracts/registercontracts.h"

#include "contracts/data/exclusaocontrato.h"
#include "contracts/screens/abacarenciasetor.h"
#include "contracts/screens/abacomissoes.h"
#include "contracts/screens/abadespesas.h"
#include "contracts/screens/abadocumentos.h"
#include "contracts/screens/abafichatempo.h"
#include "contracts/screens/abaservicos.h"
#include "contracts/screens/tform_contratos.h"
#include "core/serviceregistry.h"
#include "core/services/telacontratos.h"
#include "ui_common/screenregistry.h"

namespace lavrix::contracts {

namespace {

class TelaContratosServico : public core::TelaContratos {
public:
    QWidget* cria() override { return new TForm_Contratos(nullptr); }
    bool Abrecpr(QWidget* tela, const QString& numero) override
    {
        auto* t = qobject_cast<TForm_Contratos*>(tela);
        return t && t->Abrecpr(numero);
    }
    bool insereContrato(QWidget* tela, const core::NovoContrato& contrato) override
    {
        auto* t = qobject_cast<TForm_Contratos*>(tela);
        return t && t->insereContrato(contrato);
    }
};

} // namespace

void registerContracts()
{
    registraParticipantesBasicos();
    registraAbaContrato(QStringLiteral("TabDocumentos"), [](TForm_Contratos& t) { return new AbaDocumentos(t); });
    registraAbaContrato(QStringLiteral("TabSheet4"), [](TForm_Contratos& t) { return new AbaDespesas(t); });
    registraAbaContrato(QStringLiteral("TabFichaTempo"), [](TForm_Contratos& t) { return new AbaFichaTempo(t); });
    registraAbaContrato(QStringLiteral("TabServico"), [](TForm_Contratos& t) { return new AbaServicos(t); });
    registraAbaContrato(QStringLiteral("TabFranquia"), [](TForm_Contratos& t) { return new AbaCarenciaSetor(t); });
    registraAbaContrato(QStringLiteral("TabComissao"), [](TForm_Contratos& t) { return new AbaComissoes(t); });
    // Entries: none or "Inicia" (the menu), "Abrecpr(<number>)" (the folder
    // screens: the exact-number filter), "abreext(<number>)" (the agenda:
    // the number LIKE the text).
    ui_common::registerScreen(QStringLiteral("TForm_Contratos"), [](QWidget* parent, const ui_common::ScreenRequest& r) {
        auto* tela = new TForm_Contratos(parent);
        if (r.entry.startsWith(QLatin1String("abreext"), Qt::CaseInsensitive))
            tela->abreext(r.argument());
        else if (r.entry.startsWith(QLatin1String("Abrecpr"), Qt::CaseInsensitive))
            tela->Abrecpr(r.argument());
        else
            tela->Inicia();
        return tela;
    });
    core::installService<core::TelaContratos>(std::make_shared<TelaContratosServico>());
}

} // namespace lavrix::contracts
