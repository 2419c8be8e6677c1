#pragma once
// "Cadastro de Temas de Parecer" (Rirod_ParecerTemas): the five-level theme
// tree of legal opinions, with the "Vínculo" tab of each theme's links to
// the themes of the next level (Rirod_ParecerTemasAssoc).
#include "registries/smallcodes/cadastrocodigos.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QToolButton;

namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::registries {

class TFrm_Cad_Parecer_Tema : public ui_common::TfrmCadastroPadraoCx {
    Q_OBJECT
public:
    explicit TFrm_Cad_Parecer_Tema(QWidget* parent = nullptr);
    ~TFrm_Cad_Parecer_Tema() override;

    void btnProcuraClick() override;
    void btnInserirClick() override;
    void btnGravarClick() override;
    void btnOkClick() override;
    void btnApagarClick() override;
    void qryPadraoBeforePost(db::RecordSet& ds) override;
    void dsPadraoStateChange() override;

    void btnVincularClick();
    void btnApagarVinculoClick();
    // The links of the current theme (again when forced).
    void ListaVinculos(bool forca = false);

    QLineEdit* edtPesqNome = nullptr;
    QComboBox* cbxPesqTipo = nullptr;
    QToolButton* btnLimpaTipo = nullptr;
    QComboBox* cbxPesqSituacao = nullptr;
    QLineEdit* edtId = nullptr;
    QLineEdit* edtNome = nullptr;
    QComboBox* cbxTipoTema = nullptr;
    QCheckBox* chkAtivo = nullptr;
    QWidget* tbsVinculo = nullptr;
    QPushButton* btnVincular = nullptr;
    QPushButton* btnApagarVinculo = nullptr;
    ui_common::Grid* grdVinculo = nullptr;
    db::RecordSet* qryVinculo = nullptr;

private:
    QVariant m_temaListado;
};

} // namespace lavrix::registries
