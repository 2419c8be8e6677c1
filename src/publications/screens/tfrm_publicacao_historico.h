#pragma once
// "Histórico Publicação": the treatment history of one stored publication,
// newest first.
#include <QDialog>

namespace lavrix::db {
class RecordSet;
}
namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::publications {

class TFrm_Publicacao_Historico : public QDialog {
    Q_OBJECT
public:
    explicit TFrm_Publicacao_Historico(QWidget* parent = nullptr);
    // The publication whose history is listed; set before showing.
    void setIdPublicacao(qint64 id) { m_id = id; }
    void FormShow();
    db::RecordSet* historico() const { return qryHistorico; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    qint64 m_id = 0;
    db::RecordSet* qryHistorico = nullptr;
    ui_common::Grid* cxGridDBHistPublicadores = nullptr;
};

} // namespace lavrix::publications
