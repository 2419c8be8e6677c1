#pragma once
// The "Desbloqueio\ Histórico Acesso" tab of the users window: the user's
// access status with the manual block or unblock, and the access history
// between two dates.
#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace lavrix::db {
class RecordSet;
}
namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::shell {

class PainelHistoricoSeg : public QWidget {
    Q_OBJECT
public:
    // ativa: whether the tab is the one shown (the history is read only then).
    PainelHistoricoSeg(db::RecordSet* usuarios, db::RecordSet* historico, std::function<bool()> ativa,
                       QWidget* parent = nullptr);

    // "Acesso: Desbloqueado" or "Acesso: Bloqueado" for the current user.
    void mostraStatus();
    // The button offers what the current user's status allows.
    void ajustaBotaoBloqueio();
    void BtnBloqueioClick();
    void BtnProcurarClick();
    // Both dates today.
    void datasDeHoje();

    QLabel* lblStatusAcesso;
    QPushButton* BtnBloqueio;
    QLineEdit* edtInicio;
    QLineEdit* edtFim;
    ui_common::Grid* gridHistorico;

signals:
    // The user's row changed in the database (the list is read again at it).
    void usuarioAlterado(int id);

private:
    db::RecordSet* qryUsuarios;
    db::RecordSet* qryHistorico;
    std::function<bool()> m_ativa;
    int m_acaoBloqueio = 1; // 1 block; 0 or 2 unblock
};

} // namespace lavrix::shell
