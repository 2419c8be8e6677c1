#pragma once
// The cost-sector registry "Setores de Custo".
#include "registries/screens/coderegistryscreen.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;

namespace lavrix::registries {

class TForm_set : public CodeRegistryScreen {
    Q_OBJECT
public:
    explicit TForm_set(QWidget* parent = nullptr);
    // Opens the list of all sectors and shows the window.
    void inicia();
    // The parent check of the code being edited.
    bool ConsisteGrupo(const QString& codigo);

    QLineEdit* edtCodigo;
    QLabel* lblGrupo;
    QLineEdit* edtSigla;
    QLineEdit* edtDescricao;
    QCheckBox* chkAtivo;
    QLabel* lblSaldo;
    QComboBox* cbUnidade;
    QPushButton* btnLimpaUnidade;
    QComboBox* cbRateio;
    QPushButton* btnLimpaRateio;
    QLineEdit* edtGrupoSetor;
    QCheckBox* chkLitisNaoCliOP;
    QLabel* lblAdvResp;
    QComboBox* cbAdvResp;
    QPushButton* btnLimpaAdvResp;
    QCheckBox* chkNovaRegraPrazos;
    QGroupBox* gbCampoLivre;
    QComboBox* cbCampoLivre;
    QLineEdit* edtValorCampoLivre;
    QPushButton* btnLimpaCampoLivre;
    QPushButton* btnGED;

    void apaga() override;

protected:
    void estadoMudou() override;
    void imprime() override;

private:
    void limpaGravando(const QString& campo);
    void saidaDoCodigo();
    bool m_trocouCodigo = false;
};

} // namespace lavrix::registries
