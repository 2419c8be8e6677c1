#pragma once
// The lists of the "Franquia" tab that keep rows of dates and hours: the
// franchise periods (kind 9 "Distribuída no período", with "Revisar
// Saldos") and the flexible grace windows (kind 10). Rows are inserted only
// while the contract itself is not being edited.
#include "contracts/data/franquiacontrato.h"
#include "contracts/screens/abalinhascontrato.h"

class QDoubleSpinBox;
class QPushButton;
class QVBoxLayout;

namespace lavrix::contracts {

class CampoData;

// A list of rows with "Data Inicial", "Data Final" and "Quantidade de Horas".
template <class Linha>
class ListaDatasHoras : public AbaLinhasTipadas<Linha> {
public:
    ListaDatasHoras(TForm_Contratos& tela, const char* nomeGrade, const char* sufixo);

    QString titulo() const override { return {}; }
    bool ocultaAoInserir() const override { return false; }
    void abre(const QString& numero) override
    {
        this->m_contrato = numero;
        this->carrega(0);
    }

protected:
    QStringList textosLinha(const Linha& l) const override;
    void mostra(const Linha& l) override;
    QList<QWidget*> editores() const override;
    // The row being inserted, when the contract may take one.
    bool podeInserir();
    // The editors' values over the current row.
    Linha digitada() const;

    QVBoxLayout* m_lado = nullptr;  // the editors and the buttons
    CampoData* edtDataI = nullptr;
    CampoData* edtDataF = nullptr;
    QDoubleSpinBox* spHoras = nullptr;
};

class ListaPeriodosFranquia : public ListaDatasHoras<PeriodoFranquia> {
    Q_OBJECT
public:
    explicit ListaPeriodosFranquia(TForm_Contratos& tela);

    void InserirClick() override;
    bool Gravar() override;
    void ApagarClick() override;
    void btnRevisaoClick();

protected:
    QList<PeriodoFranquia> leLinhas() override;
    void estadoDefinido() override;

private:
    QPushButton* btnRevisao = nullptr;
};

class ListaCarenciaFlexivel : public ListaDatasHoras<CarenciaFlexivel> {
    Q_OBJECT
public:
    explicit ListaCarenciaFlexivel(TForm_Contratos& tela);

    void InserirClick() override;
    bool Gravar() override;
    void ApagarClick() override;

protected:
    QList<CarenciaFlexivel> leLinhas() override;
};

} // namespace lavrix::contracts
