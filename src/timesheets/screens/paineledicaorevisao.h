#pragma once
// The review's editor of the current row: the fields a reviewer corrects.
// Typing in any of them starts the row's edit (the screen decides whether
// it may); the screen reads the typed values back into the entry.
#include "timesheets/data/fichatempo.h"

#include <QWidget>

class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace lavrix::timesheets {

class PainelEdicaoRevisao : public QWidget {
    Q_OBJECT
public:
    // The codes whose pickers save the row at once.
    enum Codigo { Advogado, Tipo, Setor, Unidade, Solicitante };

    explicit PainelEdicaoRevisao(QWidget* parent = nullptr);

    void mostra(const FichaTempo& f);
    // A picked folder and its looked-up description (the row stays in edit).
    void definePasta(const QString& pasta, const QString& descricao);
    void defineConta(const QString& conta);
    // The entry with the typed values over it.
    FichaTempo aplica(FichaTempo f) const;
    void habilitaData(bool on);
    // A refused row: typing does nothing more until another row is shown.
    void somenteLeitura(bool on);

signals:
    void editado();
    // The picker buttons of the client, the folder and the client account.
    void escolheCliente();
    void escolhePasta();
    void escolheConta();
    void escolheCodigo(int codigo);

private:
    bool m_mostrando = false;
    QDateEdit* edtData;
    QLineEdit* edtTempo;
    QLineEdit* edtTempoCobr;
    QLineEdit* edtValor;
    QLineEdit* edtCliente;
    QLineEdit* edtPasta;
    QLineEdit* edtConta;
    QLineEdit* edtCodigos[5];
    QPlainTextEdit* memObs;
    QLabel* lblDescPasta;
};

} // namespace lavrix::timesheets
