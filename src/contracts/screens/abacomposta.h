#pragma once
// A contract tab that holds other tabs ("Faturamento", its "Ficha Tempo" and
// "Projeto/Processo"): the contract shown, the values read back and the
// closing pass on to every inner tab, and an inner tab opens its lists when
// it is chosen (once per contract, in browse state only).
#include "contracts/screens/abacontrato.h"

#include <QHash>
#include <QList>

class QTabWidget;

namespace lavrix::contracts {

struct ParteAbaContrato {
    QString nome;    // the inner tab's object name
    QString titulo;  // its caption
    FabricaAbaContrato fabrica;
};

class AbaComposta : public AbaContrato {
    Q_OBJECT
public:
    AbaComposta(TForm_Contratos& tela, const QString& titulo, const char* nomePaginas,
                const QList<ParteAbaContrato>& partes);

    QString titulo() const override { return m_titulo; }
    void abre(const QString& numero) override;
    void fecha() override;
    void mostraContrato(const Contrato& c) override;
    void completaContrato(Contrato& c) const override;

    QTabWidget* paginas() const { return m_paginas; }

private:
    void abreAtual();

    TForm_Contratos& m_tela;
    QString m_titulo;
    QString m_numero;
    QTabWidget* m_paginas = nullptr;
    QList<AbaContrato*> m_partes;
    QHash<AbaContrato*, bool> m_abertas;
};

// The inner tabs of "Faturamento", in the order they show; another unit of
// the subsystem adds its own (fixed fees, minimum billing).
void registraAbaFaturamento(const ParteAbaContrato& parte);
QList<ParteAbaContrato> partesFaturamento();

} // namespace lavrix::contracts
