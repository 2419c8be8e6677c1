#pragma once
// The NFS-e transmission screens as the invoice register (and the screens
// that hand invoices over) open them by name: the per-unit "Envio e
// Consultas de NFSe" (TFrm_NFSe_Envio) and the gateway's "NFS-e integrada
// com Notazz" (TfrmIntegracaoNotaZZ) take the listed invoice numbers, the
// city wizard (TForm_NFSe_Wizard) the invoice's emission city, the pending
// action ("imprimir", "cancelar" or empty) and the register itself (its
// record set, selection, order box and city narrowing), and the legacy lot
// screen (Tform_nfe) its normal or resend mode with the listed invoices. The caller shows the
// screen modally afterwards.
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace lavrix::db {
class RecordSet;
}

namespace lavrix::ui_common {

class TelaNotasNFSe {
public:
    virtual ~TelaNotasNFSe() = default;
    // The invoice numbers the register lists, in its order (never a quoted
    // text), and the register's refresh after a send (may be empty).
    virtual void defineNotas(const QStringList& notas, std::function<void()> atualizaRegistro) = 0;
};

// The invoice register as the city wizard shares it: the register's own
// record set (rows and current row), its multi-selection as record-set
// rows, its order box and its search narrowed to one emission city.
class RegistroNotasNFSe {
public:
    virtual ~RegistroNotasNFSe() = default;
    virtual db::RecordSet& notas() = 0;
    // The selected rows, ascending; and a new selection (the current row stays).
    virtual QList<int> selecionadas() const = 0;
    virtual void seleciona(const QList<int>& linhas) = 0;
    // The item index of the order box ("Número Reg", "Cliente", "Data",
    // "Número NFS-e"), 0 when none is chosen.
    virtual int ordemImpressao() const = 0;
    // The search run again on the invoices of that city (Cidade_NFSe); the
    // narrowing stays until the user searches again.
    virtual void filtraCidade(int cidade) = 0;
    // The search run again after a transmission.
    virtual void atualiza() = 0;
};

class TelaWizardNFSe {
public:
    virtual ~TelaWizardNFSe() = default;
    virtual void inicia(const QString& cidadeNFSe, const QString& acao) = 0;
    // The register the wizard's grid shows (it outlives the wizard).
    virtual void defineRegistro(RegistroNotasNFSe* registro) { (void)registro; }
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
