#pragma once
// The monitoring and court-site buttons of the lawsuit tab: the key dialog
// and the robot's history of the focused lawsuit (monitoring screens opened
// by name), the court-site search of its number and the court consultation
// by state.
#include "platform/dataset/recordset.h"

#include <QObject>
#include <functional>

class QPushButton;
class QToolButton;
class QWidget;

namespace lavrix::folders {

class ContextoPasta;

class AcoesVigiloProcesso : public QObject {
    Q_OBJECT
public:
    AcoesVigiloProcesso(ContextoPasta& tela, db::RecordSet& dist, QWidget* pai);

    QToolButton* SB_ConfigChave = nullptr;
    QToolButton* SB_Info_Vigilo = nullptr;
    QToolButton* btn_PesquisaProcessoSite = nullptr;
    // "Push - Vigilo" (hidden in the standard layout).
    QPushButton* btnPluvoRobot = nullptr;
    // The court chooser (focused when the court is missing).
    QWidget* escolhaTribunal = nullptr;
    // Opens the instance list again after the key dialog.
    std::function<void()> reabreLista;

    void SB_ConfigChaveClick();
    void SB_Info_VigiloClick();
    void btn_PesquisaProcessoSiteClick();
    void btnInternetDistClick();
    void btnPluvoRobotClick();
    // "Push - Vigilo" only while no row is being edited or inserted.
    void atualizaEstado();

private:
    bool temLinha() const;
    // A monitoring dialog of one instance row, created and given the row;
    // nullptr when it is not available.
    QWidget* abreTelaDistribuicao(const char* tela, qlonglong dCodigo);
    ContextoPasta& m_tela;
    db::RecordSet& m_dist;
};

} // namespace lavrix::folders
