#pragma once
// "Clientes parte do LitisConsorte(s)": a folder's co-litigants that are
// clients of the firm (Rirod_Litis), opened by the case folder screen's
// "LitisConsorte" button. Saving a co-litigant on the other side rebuilds
// the folder's other-side text; closing brings its Litis flag in line.
#include "folders_quick/parties/telalitisconsortes.h"

class QLineEdit;

namespace lavrix::folders_quick {

class TForm_Litis : public TelaLitisconsortes {
    Q_OBJECT
public:
    explicit TForm_Litis(QWidget* parent = nullptr, core::RegistroPasta* registro = nullptr);

    // Keeps the folder's client code and folder code and opens its lists.
    void prepara(const QString& cliente, const QString& pasta) override;
    // prepara, then the screen shown modally.
    int inicia(const QString& cliente, const QString& pasta);

    void BtnInserirClick();
    void BtnClienteClick();
    void BtnGravarClick();
    void BtnOkClick();
    void BtnCancelaClick();
    void BtnSairClick();
    void BtnApagarClick();

protected:
    db::RecordSet& lista() const override { return *qryLitis; }

private:
    bool grava();
    void antesGravar(db::RecordSet& rs);
    QLineEdit* edtCliente;
    QString m_clienteEditado;
};

} // namespace lavrix::folders_quick
