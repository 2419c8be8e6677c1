#pragma once
// "Varas": the court divisions; the code is the type's code followed by the
// number with three digits, renamed everywhere when it changes.
#include "registries/screens/classicregistrywindow.h"

class QComboBox;

namespace lavrix::registries {

class TFrmVaras : public ClassicRegistryWindow {
public:
    explicit TFrmVaras(QWidget* parent = nullptr);
    QComboBox* cboTipo;
    QLineEdit* edtVara;
    QLineEdit* edtDescricao;
    QPushButton* btnExportar;
    db::RecordSet* qryTipos;
    void apaga() override;
    void imprime() override;

protected:
    void novoRegistro(db::RecordSet& rs) override;
    bool validaGravacao(db::RecordSet& rs) override;
    void depoisDeEscrever(db::RecordSet& rs) override;

private:
    QString m_operacao;
};

} // namespace lavrix::registries
