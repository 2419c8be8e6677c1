#pragma once
// "Legislação" of legal opinions (Rirod_Legislacao), numbered by the database.
#include "registries/smallcodes/cadastrocodigos.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace lavrix::registries {

class TfrmLegislacao : public ui_common::TfrmCadastroPadraoCx {
    Q_OBJECT
public:
    explicit TfrmLegislacao(QWidget* parent = nullptr);
    ~TfrmLegislacao() override;

    void btnProcuraClick() override;
    void btnInserirClick() override;
    void btnGravarClick() override;

    QLineEdit* edtPesqCodigo = nullptr;
    QLineEdit* edtPesqDescricao = nullptr;
    QLineEdit* edtCodigo = nullptr;
    QLineEdit* edtDescricao = nullptr;
};

} // namespace lavrix::registries
