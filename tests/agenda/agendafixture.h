#pragma once
// A small agenda on either engine: two lawyers (one code with an
// apostrophe), two folders of two clients and a handful of entries.
#include "agenda/rules/servicosprazo.h"
#include "core/coretest.h"

#include <QDateTime>

namespace lavrix::test {

class AgendaDbTest : public CoreDbTest {
protected:
    static QDateTime quando(int dia, int mes = 3, int hora = 10) { return QDateTime(QDate(2024, mes, dia), QTime(hora, 0)); }

    void criaCadastros()
    {
        db().exec("INSERT INTO Rirod_Advogado (Codigo, Nome, Status) VALUES ('O''NEIL', 'Ana O''Neil', 'Ativo'), "
                  "('B', 'Bruno', 'Ativo')");
        db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao) VALUES ('C1', 'Cliente Um', 'Um SA'), "
                  "('C2', 'Cliente Dois', 'Dois SA')");
        db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Descricao) VALUES "
                  "('P1', '1', '1', 'C1', 'Ação um'), ('P2', '2', '2', 'C2', 'Ação dois')");
    }

    int prazo(const QVariantMap& valores) { return agenda::ServicoPrazos(db()).insere(valores); }
};

} // namespace lavrix::test
