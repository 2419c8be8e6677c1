#pragma once
// The tab "Documentos" of the contract screen: the documents of the
// contract's history, each pointing to a file, with its cost sector.
#include "contracts/data/documentoscontrato.h"
#include "contracts/screens/abacontrato.h"
#include "contracts/screens/controles.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QToolButton;

namespace lavrix::contracts {

class CampoData;

class AbaDocumentos : public AbaContrato {
    Q_OBJECT
public:
    explicit AbaDocumentos(TForm_Contratos& tela);
    QString titulo() const override;
    void abre(const QString& numero) override;
    void fecha() override;
    bool ehDocumentos() const override { return true; }

    EstadoLinhas estado() const { return m_estado; }

    void InserirClick();
    bool Gravar();
    void CancelarClick();
    void ApagarClick();
    void ArquivoClick();
    void AbrirArquivoClick();
    void SpeedButton73Click();
    // Leaving the sector code: an unknown or inactive sector is refused and
    // the focus returns to the code.
    void DBEdit158Exit();

private:
    void carrega(int idSelecionado);
    void mostraLinha();
    void mostra(const DocumentoContrato& d);
    DocumentoContrato lido() const;
    void defineEstado(EstadoLinhas e);
    void editar();
    bool setorInvalido();
    int linhaAtual() const;

    TForm_Contratos& m_tela;
    EstadoLinhas m_estado = EstadoLinhas::Fechada;
    QString m_contrato;
    QList<DocumentoContrato> m_linhas;
    DocumentoContrato m_buffer;
    bool m_carregando = false;

    QTableWidget* m_grade = nullptr;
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
    QPushButton* btInserir = nullptr;
    QPushButton* btGravar = nullptr;
    QPushButton* btCancelar = nullptr;
    QPushButton* btApagar = nullptr;
};

} // namespace lavrix::contracts
