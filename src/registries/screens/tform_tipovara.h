#pragma once
// "Nomenclatura de Vara": the types of court divisions.
#include "registries/screens/classicregistrywindow.h"

namespace lavrix::registries {

// A value of a deleted row by its field name (any letter case).
QString valorLinha(const QVariantMap& linha, const QString& campo);
// "Exportar para Excel" of a registry's table grid.
QPushButton* botaoExportaVaras(ClassicRegistryWindow* tela, ui_common::Grid* grade);

class TForm_TipoVara : public ClassicRegistryWindow {
public:
    explicit TForm_TipoVara(QWidget* parent = nullptr);
    QPushButton* btnExportar;
    void imprime() override;

protected:
    void novoRegistro(db::RecordSet& rs) override;
    bool validaGravacao(db::RecordSet& rs) override;
    void depoisDeEscrever(db::RecordSet& rs) override;
    bool podeApagar() override;
    void depoisDeExcluir(const QVariantMap& linha) override;

private:
    QString m_operacao;
};

} // namespace lavrix::registries
