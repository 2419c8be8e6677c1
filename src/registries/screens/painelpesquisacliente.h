#pragma once
// The "Pesquisa" page of the client registry: the filters, the listing
// order, "&Procurar" / "&Limpar" and the list of clients. It reads its
// filters into the search rules' record; the window runs the search.
#include "registries/rules/cliente_regras_pesquisa.h"

#include <QStringList>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::registries {

class PainelPesquisaCliente : public QWidget {
    Q_OBJECT
public:
    explicit PainelPesquisaCliente(QWidget* parent = nullptr);

    // The filters as the search rules take them; the ventures and the phone
    // password only for the installations that show them.
    FiltroClientes filtro(int modo, bool velden) const;
    // "&Limpar": every filter back to its default.
    void limpa();
    // The situations a mode lists ("Todos" first).
    void mostraSituacoes(bool prospects);
    // The drop-downs over the lookups, read again.
    void preencheListas();
    // "Vários...": the ventures chosen in the check-list dialog.
    void escolheEmpreendimentos();

    QLineEdit* proc;
    QLineEdit* edtNomePesq;
    QLineEdit* edtRazaoPesq;
    QLineEdit* edtUFPesq;
    QLineEdit* edtCidadePesq;
    QLineEdit* edtContem;
    QComboBox* cbTipoCliente;
    QComboBox* cbFaturaEm;
    QComboBox* cbSituacao;
    QCheckBox* chkUsarDatas;
    QDateEdit* dtCadastroDe;
    QDateEdit* dtCadastroAte;
    QComboBox* DblUnidade;
    QCheckBox* chkUnidade;
    QPushButton* btnLimpaUnidadePesq;
    QComboBox* cbResponsavelPesq;
    QComboBox* cbClassificacaoPesq;
    QComboBox* cbGrupoEcoPesq;
    QComboBox* cbEmpreendimentoPesq;
    QComboBox* cbGrupoFinPesq;
    QLineEdit* edtAniversarioDe;
    QLineEdit* edtAniversarioAte;
    QComboBox* cbPropostaStatus;
    QLineEdit* edtPropostaNumero;
    QLineEdit* edtSenhaFonePesq;
    QRadioButton* rbListarCodigo;
    QRadioButton* rbListarNome;
    QRadioButton* rbListarRazao;
    QCheckBox* chkGridSimplificado;
    QPushButton* btnEmpreendimentos;
    QPushButton* SpeedButton3;
    QPushButton* SpeedButton2;
    ui_common::Grid* GridClientes;

private:
    void mostraEmpreendimentos();

    QStringList m_empreendimentos;
};

} // namespace lavrix::registries
