#pragma once
// The record's tab "Fichas Tempo Associadas": the time sheets an
// apportionment by hours used for the record or its project, "Projeto: "
// with the project's description and "Exibe todas as fichas tempo desse
// projeto"; the "..." of "Número" opens the time sheet.
#include "payables/data/fichasrateiocpr.h"
#include "platform/dataset/recordset.h"

#include <QWidget>

class QCheckBox;
class QLabel;

namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::payables {

class PainelFichasRateioCPR : public QWidget {
    Q_OBJECT
public:
    explicit PainelFichasRateioCPR(QWidget* parent = nullptr);
    ~PainelFichasRateioCPR() override;

    // The record panel's refresh: the project view with the box ticked and
    // a project, else the sheets fixed to the record. Answers whether the
    // tab is to be shown (rows, or a project).
    bool atualiza(int cprIdent, int idProjeto);
    // cbMostraFTProjClick: the project view or the record's fixed and billed sheets.
    void cbMostraFTProjClick();
    // The "..." of "Número": the focused sheet on the time-sheet screen.
    void abreFicha();

    db::RecordSet& fichas() { return qFichas; }
    QLabel* lblProjeto = nullptr;
    QCheckBox* cbMostraFTProj = nullptr;
    ui_common::Grid* gridRatFT = nullptr;

private:
    void le(VisaoFichasRateio visao);

    db::RecordSet qFichas;
    int m_cpr = 0;
    int m_projeto = 0;
};

} // namespace lavrix::payables
