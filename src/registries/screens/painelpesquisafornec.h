#pragma once
// The "Pesquisa" page of the supplier registry: the filters in
// "p_pesquisa_cliente", the listing order, "&Procurar" / "&Limpar" and the
// list of suppliers. It reads its filters into the search rules' record;
// the window runs the search.
#include "registries/rules/fornec_regras.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace lavrix::db {
class RecordSet;
}
namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::registries {

class PainelPesquisaFornec : public QWidget {
    Q_OBJECT
public:
    explicit PainelPesquisaFornec(QWidget* parent = nullptr);

    // The list over the supplier record set: code, names and status shown,
    // every other column of the view present and hidden, for the user's
    // layout.
    void ligaLista(db::RecordSet* fornec);
    // The business units, the session's own chosen.
    void preencheUnidades();
    FiltroFornecedores filtro() const;
    // "&Limpar": every filter back to its default.
    void limpa();

    QWidget* p_pesquisa_cliente;
    QLineEdit* edtNomePesq;
    QLineEdit* edtRazaoPesq;
    QLineEdit* edtContatoPesq;
    QLineEdit* edtContem;
    QLineEdit* edtCidadePesq;
    QLineEdit* proc;
    QLineEdit* edtUFPesq;
    QComboBox* DblUnidade;
    QPushButton* btnLimpaUnidadePesq;
    QComboBox* cbStatusPesq;
    QCheckBox* chkUsarDatas;
    QDateEdit* dtCadastroDe;
    QDateEdit* dtCadastroAte;
    QRadioButton* rbListarCodigo;
    QRadioButton* rbListarNome;
    QRadioButton* rbListarRazao;
    QPushButton* SpeedButton3;
    QPushButton* SpeedButton2;
    ui_common::Grid* GridFornec;
};

} // namespace lavrix::registries
