#pragma once
// "Listagem de Comarcas": the cities a lawsuit's distribution names by city
// and state.
#include "registries/screens/classicregistrywindow.h"

namespace lavrix::registries {

class TForm_Capital : public ClassicRegistryWindow {
public:
    explicit TForm_Capital(QWidget* parent = nullptr);
    QLineEdit* edtCidade;
    void apaga() override;
    void imprime() override;

protected:
    bool validaGravacao(db::RecordSet& rs) override;
};

} // namespace lavrix::registries
