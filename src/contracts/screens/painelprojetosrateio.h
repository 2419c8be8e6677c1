#pragma once
// The group "Projetos " of the apportionment screen's value mode: the new
// project's description, "Novo Projeto", the project list, "Excluir
// Projeto", "Desvincular CPR", "Buscar apenas CPR's do projeto selecionado"
// and the receivable status check list "Status".
#include "contracts/data/projetoscpr.h"

#include <QWidget>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace lavrix::contracts {

class PainelProjetosRateio : public QWidget {
    Q_OBJECT
public:
    explicit PainelProjetosRateio(QWidget* parent = nullptr);

    void abreProjetos();
    void NovoProjeto();
    void ExcluirProjeto();

    // The chosen project (-1 none) and its description.
    int projeto() const;
    QString descricaoProjeto(int id) const;
    bool soProjeto() const;
    // The ticked statuses (position = status).
    QList<int> statusMarcados() const;

    QPushButton* btnDesvincularCPR;

signals:
    // A project was deleted: the grid's project column is repainted.
    void projetosMudaram();

private:
    QLineEdit* edtDescricaoProjeto;
    QPushButton* btnNovoProjeto;
    QPushButton* btnExcluirProjeto;
    QListWidget* lstProjetos;
    QCheckBox* chkSoProjeto;
    QListWidget* clbStatus;
    QList<ProjetoCPR> m_projetos;
};

} // namespace lavrix::contracts
