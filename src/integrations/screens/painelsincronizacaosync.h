#pragma once
// The page "Sincronização" of the synchronisation configuration: the list of
// client installations and, while one is new or edited, its fields with the
// associated clients or lawyers; saving queues their registrations and
// cancellations in the client outbox.
#include "integrations/rules/configuracaosync.h"

#include <QWidget>
#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QStandardItemModel;
class QToolButton;
class QTreeWidget;

namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::integrations {

class PainelSincronizacaoSync : public QWidget {
    Q_OBJECT
public:
    // servidorEmpresa: the text of the first page's server address.
    explicit PainelSincronizacaoSync(std::function<QString()> servidorEmpresa, QWidget* parent = nullptr);

    void abreLista();
    bool editando() const;

    void BtnNovoClick();
    void BtnEditarClick();
    void BtnExcluirClick();
    void BtnCancelarClick();
    void Lis(); // "&Salvar"
    void SB_Add_PastaClick();
    void SpeedButton3Click();

signals:
    // The server address of the first page is empty: show it.
    void servidorInvalido();
    // Configurations or associations changed (the mapping page's addresses).
    void destinosAlterados();

private:
    void limpaCampos();
    void alterna();
    void carrega(qint64 codigo);
    void mostraAssociacoes();
    RegraSync regra() const;
    bool confereSuporte();
    qint64 codigoAtual() const;

    std::function<QString()> m_servidorEmpresa;
    std::vector<LinhaConfigSync> m_lista;
    ListaAssociacoesSync m_associacoes;
    QString m_marcador;
    bool m_excluiCarregado = false;
    bool m_editando = false;

    QStackedWidget* m_paginas = nullptr;
    ui_common::Grid* DBGrid1 = nullptr;
    QStandardItemModel* m_modelo = nullptr;
    QLineEdit* Le_endereco_client = nullptr;
    QLineEdit* Le_codigo_responsavel = nullptr;
    QLineEdit* Le_codigo = nullptr;
    QComboBox* Cb_Tipo_Servidor = nullptr;
    QCheckBox* Chq_Status = nullptr;
    QCheckBox* Chq_Exportar_Adv = nullptr;
    QCheckBox* Chq_Exclui_Reg_Serv_Dest = nullptr;
    QGroupBox* Rdg_Regra_Sync = nullptr;
    QRadioButton* Rb_Cliente_Pasta = nullptr;
    QRadioButton* Rb_Responsavel_Pasta = nullptr;
    QTreeWidget* Lst_Cliente = nullptr;
    QToolButton* SB_Add_Pasta = nullptr;
    QToolButton* SpeedButton3 = nullptr;
    QPushButton* BtnNovo = nullptr;
    QPushButton* BtnEditar = nullptr;
    QPushButton* BtnExcluir = nullptr;
    QPushButton* BtnCancelar = nullptr;
    QPushButton* BtnSalvar = nullptr;
};

} // namespace lavrix::integrations
