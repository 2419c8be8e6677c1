#pragma once
// The tab "Documentos" of the contract screen: the documents of the
// contract's history, each pointing to a file, with its cost sector.
#include "contracts/data/documentoscontrato.h"
#include "contracts/screens/abalinhascontrato.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace lavrix::contracts {

class CampoData;

class AbaDocumentos : public AbaLinhasTipadas<DocumentoContrato> {
    Q_OBJECT
public:
    explicit AbaDocumentos(TForm_Contratos& tela);
    QString titulo() const override;
    void abre(const QString& numero) override;
    bool ehDocumentos() const override { return true; }

    void InserirClick() override;
    bool Gravar() override;
    void ApagarClick() override;
    void ArquivoClick();
    void AbrirArquivoClick();
    void SpeedButton73Click();
    // Leaving the sector code: an unknown or inactive sector is refused and
    // the focus returns to the code.
    void DBEdit158Exit();

protected:
    QList<DocumentoContrato> leLinhas() override;
    QStringList textosLinha(const DocumentoContrato& d) const override;
    void mostra(const DocumentoContrato& d) override;
    QList<QWidget*> editores() const override;
    void estadoDefinido() override;

private:
    DocumentoContrato lido() const;
    bool setorInvalido();

    QComboBox* cbTipo = nullptr;
    CampoData* edtDtInicio = nullptr;
    CampoData* edtDtFim = nullptr;
    QLineEdit* edtPathDoc = nullptr;
    QLineEdit* edtDescricao = nullptr;
    QLineEdit* DBEdit158 = nullptr;
    QLabel* lblDescricaoSetor = nullptr;
    QToolButton* btArquivo = nullptr;
    QPushButton* btAbrirArquivo = nullptr;
    QToolButton* SpeedButton73 = nullptr;
};

} // namespace lavrix::contracts
