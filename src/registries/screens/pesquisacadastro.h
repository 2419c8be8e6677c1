#pragma once
// The search pieces the client and supplier registries share: the
// registration dates box ("Datas de Cadastro") and the listing order
// ("Listar por:"), with the object names their tests and filters read.
#include <QString>

class QCheckBox;
class QDateEdit;
class QGroupBox;
class QHBoxLayout;
class QRadioButton;
class QWidget;

namespace lavrix::registries {

// "Usar Datas", from and to (today by default) in the box "gbDatas"; the
// word between the two dates is the screen's own. The row's layout is left
// open so a screen may add its own filters after the dates.
struct DatasCadastro {
    QGroupBox* grupo = nullptr;
    QHBoxLayout* linha = nullptr;
    QCheckBox* usarDatas = nullptr;
    QDateEdit* de = nullptr;
    QDateEdit* ate = nullptr;
};
DatasCadastro criaDatasCadastro(QWidget* pai, const QString& entreDatas);

// Code, name (checked) or company name in the box "rgListarPor".
struct ListarPor {
    QGroupBox* grupo = nullptr;
    QRadioButton* codigo = nullptr;
    QRadioButton* nome = nullptr;
    QRadioButton* razao = nullptr;
};
ListarPor criaListarPor(QWidget* pai);
// The search's order as the search rules name it ("Código", "Razão Social"
// or "Nome").
QString ordemListarPor(const QRadioButton* codigo, const QRadioButton* razao);

} // namespace lavrix::registries
