#pragma once
// The NFS-e situation of the register's current invoice, under its tabs:
// the environment it was issued in, its cancellation (who, when, the code
// and the reason), and the connection-error notice with the lot and the
// protocol, which only then may be typed.
#include "platform/dataset/recordset.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace lavrix::invoices {

class PainelSituacaoNotaF : public QWidget {
    Q_OBJECT
public:
    PainelSituacaoNotaF(db::RecordSet* notas, QWidget* parent = nullptr);

    // Shows what the current row calls for.
    void atualiza();

    QWidget* pnlAmbiente = nullptr;
    QLabel* lblHomologacao = nullptr;
    QLabel* lblOficial = nullptr;
    QWidget* pnlCancelamento = nullptr;
    QLabel* lblCancelada = nullptr;
    QLabel* lblUsuarioCancelamento = nullptr;
    QLabel* lblDataCancelamento = nullptr;
    QLabel* lblCodigoCancelamento = nullptr;
    QPushButton* btnMotivoCancelamento = nullptr;
    QWidget* pnlErroConexao = nullptr;
    QLabel* lblErroConexao = nullptr;
    QLineEdit* edtLote = nullptr;
    QLineEdit* edtProtocolo = nullptr;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void ajustaAltura();

    db::RecordSet* m_notas;
};

} // namespace lavrix::invoices
