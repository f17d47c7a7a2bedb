#pragma once
// The data set of the data frame's benchmarks, built into the engine arrays: 40 subjects, 200
// groups, 400 teachers, 200 rooms and 10,000 session lines of two hours.

void LlenarDiezMilLineas();
