#include "invoices/registerinvoices.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/services/provedornfse.h"
#include "core/session.h"
#include "invoices/data/consultasnfse.h"
#include "invoices/nfse/nfseengine.h"
#include "invoices/screens/tform_notaf.h"
#include "ui_common/screenregistry.h"

#include <memory>

namespace lavrix::invoices {

namespace {
// The NFS-e provider of a municipality, on the program's connection.
class ProvedorNFSeNotas : public core::ProvedorNFSe {
public:
    QString RetornaProvedorNFSe(const QString& codigoMunicipio) override
    {
        return invoices::RetornaProvedorNFSe(core::database(), codigoMunicipio,
                                             core::datamGer().LeParametroLogico(QStringLiteral("NFSeNovaLima204")));
    }
};
} // namespace

// The invoice screens and the NFS-e engine register here as they come.
void registerInvoices()
{
    core::installService<core::ProvedorNFSe>(std::make_shared<ProvedorNFSeNotas>());
    // The NFS-e engine, one for the program's run (motorNFSe()).
    core::installService<NfseEngine>(std::make_shared<NfseEngine>());
    ui_common::registerScreen(QStringLiteral("TForm_Notaf"), [](QWidget* pai, const ui_common::ScreenRequest&) -> QWidget* {
        auto* tela = new TForm_Notaf(pai);
        tela->inicia();
        return tela;
    });
}

} // namespace lavrix::invoices
