#pragma once
// The NFS-e transmission screens as the invoice register (and the screens
// that hand invoices over) open them by name: the per-unit "Envio e
// Consultas de NFSe" (TFrm_NFSe_Envio) and the gateway's "NFS-e integrada
// com Notazz" (TfrmIntegracaoNotaZZ) take the listed invoice numbers, the
// city wizard (TForm_NFSe_Wizard) the invoice's emission city and the
// pending action ("imprimir", "cancelar" or empty), and the legacy lot
// screen (Tform_nfe) its normal or resend mode with the listed invoices. The caller shows the
// screen modally afterwards.
#include <QString>
#include <QStringList>

#include <functional>

namespace lavrix::ui_common {

class TelaNotasNFSe {
public:
    virtual ~TelaNotasNFSe() = default;
    // The invoice numbers the register lists, in its order (never a quoted
    // text), and the register's refresh after a send (may be empty).
    virtual void defineNotas(const QStringList& notas, std::function<void()> atualizaRegistro) = 0;
};

class TelaWizardNFSe {
public:
    virtual ~TelaWizardNFSe() = default;
    virtual void inicia(const QString& cidadeNFSe, const QString& acao) = 0;
    // The register's invoices in its order, its current invoice and its
    // refresh (the wizard's grid shows these rows).
    virtual void defineRegistro(const QStringList& notas, const QString& atual, std::function<void()> atualizaRegistro)
    {
        (void)notas, (void)atual, (void)atualizaRegistro;
    }
};

class TelaLoteNFSe {
public:
    virtual ~TelaLoteNFSe() = default;
    // An empty lot: the normal mode; otherwise the lot is sent again. The
    // invoice numbers the register lists, in its order, and the register's
    // refresh after a batch (may be empty).
    virtual void inicia(const QString& loteReenvio, const QStringList& notas, std::function<void()> atualizaRegistro) = 0;
};

} // namespace lavrix::ui_common
