#pragma once
// The invoice register as the city NFS-e wizard shares it: the register's
// record set, its grid's multi-selection in record-set rows, its order box,
// and its search narrowed to one emission city (the register runs it).
#include "ui_common/telasnfse.h"

#include <functional>

class QComboBox;

namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::invoices {

class RegistroNFSeNotaF : public ui_common::RegistroNotasNFSe {
public:
    // filtra runs the register's search narrowed to a city, atualiza runs it again.
    RegistroNFSeNotaF(db::RecordSet* notas, ui_common::Grid* grade, QComboBox* ordem,
                      std::function<void(int cidade)> filtra, std::function<void()> atualiza);

    db::RecordSet& notas() override { return *m_notas; }
    QList<int> selecionadas() const override;
    void seleciona(const QList<int>& linhas) override;
    int ordemImpressao() const override;
    void filtraCidade(int cidade) override;
    void atualiza() override;

private:
    db::RecordSet* m_notas;
    ui_common::Grid* m_grade;
    QComboBox* m_ordem;
    std::function<void(int)> m_filtra;
    std::function<void()> m_atualiza;
};

} // namespace lavrix::invoices
