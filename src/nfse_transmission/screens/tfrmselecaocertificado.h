#pragma once
// The certificate selection dialog of the city NFS-e screens: the
// workstation's usable A1 certificates (serial, CNPJ, validity, file), the
// instruction, "Adicionar arquivo..." (the unit registry's A1 chooser; the
// file is kept with its password sealed) and OK / Cancelar. The title
// follows the list ("Certificados disponíveis", "Certificado disponível").
#include "nfse_transmission/rules/certificadosnfse.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTableWidget;

namespace lavrix::nfse_transmission {

class TfrmSelecaoCertificado : public QDialog {
    Q_OBJECT
public:
    TfrmSelecaoCertificado(const QList<CertificadoDigital>& certificados, const QString& instrucao, QWidget* parent = nullptr);

    // The chosen certificate once OK was pressed on a row.
    std::optional<CertificadoDigital> escolhido() const { return m_escolhido; }

    QLabel* lblInstrucao;
    QTableWidget* grdCertificados;
    QPushButton* btnAdicionar;
    QPushButton* btnOk;
    QPushButton* btnCancelar;

private:
    void preenche();
    void btnAdicionarClick();
    void btnOkClick();

    QList<CertificadoDigital> m_certificados;
    std::optional<CertificadoDigital> m_escolhido;
};

// The program's selection dialog (installed at start).
class SeletorCertificadoJanela : public SeletorCertificadoNFSe {
public:
    std::optional<CertificadoDigital> seleciona(const QList<CertificadoDigital>& certificados, const QString& titulo,
                                                const QString& instrucao) override;
};

} // namespace lavrix::nfse_transmission
